#pragma once
// The program: chooses the window driver (or none), sets the folders and resource roots from
// the options, loads the start scene "Menu" and runs the frame loop until the frame count is
// reached, the window closes, Application::Quit() is called or the process is interrupted.
#include "app/options.h"

namespace App {

// Returns the process exit code. Leaves the engine reset (everything destroyed) behind.
int Run(const Options& options);

}  // namespace App
