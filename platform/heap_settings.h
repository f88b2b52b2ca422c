#pragma once
// How the program's heap hands freed memory back to the system. Closing a
// large project frees tens of megabytes at once; handed back at once, the
// next project opened takes the same memory from the system again, page by
// page. The program keeps that much for reuse instead.

/// Sets the heap to keep up to 128 MiB of freed memory for reuse (of a
/// larger project closed too) and to take large blocks (file contents read
/// whole) from the heap as well.
/// Called once at start-up, before the first project.
void NastavHalduProgramu();
