#pragma once
// Registers the irrigation elements (sprinkler, pipe, coupling) and the
// utility line in the element type registry; called once at start-up.

void InstalujPrvkyZavlah();
