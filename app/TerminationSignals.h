// Ending the program on a request from outside (a session's logout, kill, Ctrl+C) as if its windows were closed.
#pragma once

// From the first SIGTERM, SIGINT or SIGHUP on, the application's windows are closed as their close
// boxes would close them, so the main window ends the program and saves the high scores on its way
// out. A second such signal ends the program at once, for a program that cannot close. A signal the
// program was started to ignore (nohup) stays ignored. Needs the QApplication; call again to re-arm.
void CloseWindowsOnTerminationSignals();
