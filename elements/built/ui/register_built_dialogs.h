#pragma once
// The property dialogs of the built elements, registered for their type
// codes; the main window calls this once at start-up.

void InstalujDialogyStavebnichPrvku();
