#pragma once
// What every fuzz target shares: the program's state as after start-up
// (element kinds, drawing services, a headless user who answers every
// question with Yes and every retry with Cancel), a private folder for the
// files a reader is given, and the drawing of a project's elements on a
// small painter target and on the hit-test canvas.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

class tProjekt;

/// Prepares the program state once; every target calls it first.
void FuzzInit();

/// As FuzzInit, for a target that draws in OpenGL: with an X display the
/// program runs on the display's platform (the offscreen one has no OpenGL)
/// and the 3D view services are installed. Called instead of FuzzInit.
void FuzzInitGl();

/// The private folder of this run (ends with '/').
const QString& FuzzFolder();

/// Writes the bytes to the file of that name below the private folder
/// (sub-folders created) and returns its path.
QString WriteFuzzFile(const QString& relativeName, const uint8_t* data, size_t size);

/// Runs a reader; its errors (the program's messages and silent aborts) are
/// its answer to bad bytes. Anything else escapes and ends the run.
template <class F>
void RunReader(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

/// The project read from the bytes as the program opens a ".prj" file (named
/// Fuzz.prj in the private folder); nullptr when the read gave up.
std::unique_ptr<tProjekt> OpenFuzzProject(const uint8_t* data, size_t size);

/// Draws every element of the project once on a 64 x 64 painter target
/// centred on the element, redraws the plan through the project's own
/// redraw, and runs the hit tests (area search and nearest element) at
/// every element.
void DrawEveryElement(tProjekt& p);
