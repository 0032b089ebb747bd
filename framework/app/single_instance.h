#pragma once
// One running instance: a second start hands its command line to the first and ends.
// No argument: the wake-up message alone (the first instance makes a new document).
// An argument: the command line in a WM_COPYDATA of checked size, its path made absolute
// by the sender (the first instance runs in a folder of its own), parsed by the first
// instance (a quoted or plain path, "/p" to print).
#include <cstdint>
#include <string>
#include <string_view>
#include <windows.h>

#include "framework/app/command_line.h"

struct FSSpec;

inline constexpr char kInstanceMutexName[] = "CX/Quorvane App Instance 2002";
inline constexpr char kWakeupMessageName[] = "CX Wakeup Message";
inline constexpr char kServerMessageName[] = "CaelixServerMessage";
inline constexpr char kFrameClassName[] = "CXAppClassQuorvanesftwr13";
inline constexpr char kFrameTitle[] = "Caelix";
// The WM_COPYDATA tag of a handed-over command line, and the most it may hold.
inline constexpr ULONG_PTR kHandOverTag = 0x43587770;   // 'CXwp'
inline constexpr uint32_t kMaxHandOverBytes = 32768;

// The file types another program or start may have printed or opened as a document (by
// the name: a document or its text form). Any other file is refused, not printed.
bool IsPeerDocumentFile(const FSSpec& spec);

// The command line a second start hands over: the arguments again, the path made absolute
// in this process's current folder, quoted, after "/p" when printing. Empty without a path.
std::string HandOverCommandLine(std::string_view commandLine);

// The second instance's side: answers the value WinMain returns, 0 once the running instance
// took the command line (or was woken for a new document), 1 when it could not be told.
int HandOverToRunningInstance(std::string_view commandLine);

// The first instance's side, from the frame window procedure while the application runs.
// The plain wake-up message: a new document (a non-zero parameter is not ours: ignored).
void ReceiveWakeupArguments(HWND frame, WPARAM parameter);
// WM_COPYDATA: true when it was a well-formed hand-over the application took.
bool ReceiveHandedOverCommandLine(HWND frame, const COPYDATASTRUCT* data);
// Opens the path of the arguments through the application; a path that is not absolute or
// cannot become a file specification, and a file to print that is not a document, are
// reported with the stop alert.
void OpenHandedOverArguments(const ProgramArguments& arguments);
