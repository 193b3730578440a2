#pragma once

// What the program's exit status tells the shell that ran it.
enum ExitCode : int {
    exitDone = 0, // the main window was closed; with --pick, the chosen day was written
    exitNoDay = 1, // --pick ended without a day, or start-up was cancelled
    exitUsage = 2, // a wrong option or value, no window could be shown, or the window system went away
    exitNotWritten = 3, // the output could not be written; with --pick, the chosen day is lost
    exitTimedOut = 5, // --pick's --timeout ran out before a day was chosen, as other calendars' scripts expect
};
