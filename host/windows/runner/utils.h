// The process's set-up before the window: a console when one is wanted, and the command line.
#pragma once

#include <string>
#include <vector>

namespace emberloom::host {

// Opens a console for the program's output when it has none of its parent's and runs under a
// debugger; started from the desktop, no console window appears.
void AttachOrCreateConsole();

// The command line's arguments without the program path, in UTF-8; empty when the command
// line cannot be split.
std::vector<std::string> GetCommandLineArguments();

// The folder that holds the running program, in UTF-8.
std::string GetProgramFolder();

}  // namespace emberloom::host
