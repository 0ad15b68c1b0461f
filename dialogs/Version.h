// The program's version and build date, as the window caption and the About box show them.
#pragma once

inline constexpr char ProgramVersion[] = "v1.14";
inline constexpr char BuildDate[] = "29-Nov-2000";
