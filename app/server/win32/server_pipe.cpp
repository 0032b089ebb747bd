/*
 * Carries one request and its reply over a named pipe, as the pipe's client. ServeOnePipeRequest
 * connects, checks who runs the server end, switches to message reads and then alternates writes
 * and reads around the handler. Each transfer is an overlapped operation that ends in Finish,
 * which limits the wait and yields the step that decides the result of the pass. Handles sit in
 * PipeHandle, so early returns close them too. The time limit covers transfers, not the handler's
 * own work.
 */
#include "app/server/win32/server_pipe.h"
#include <memory>
#include <vector>
#include <windows.h>

namespace {

constexpr DWORD kInstanceWaitMilliseconds = 50;
constexpr char kAskForRequest[] = "GetArgs";   // sent with its NUL
constexpr DWORD kAcknowledgementBytes = 256;

struct HandleCloser {
    void operator()(HANDLE handle) const {
        // Windows reports a failed open as null or as INVALID_HANDLE_VALUE, depending on the call;
        // neither may be closed.
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};
using PipeHandle = std::unique_ptr<void, HandleCloser>;

// The user SID of a token, copied out.
std::vector<BYTE> UserOfToken(HANDLE token) {
    DWORD size = 0;
    // This call is expected to fail: it only fetches the size, which varies with the length of the
    // SID.
    GetTokenInformation(token, ::TokenUser, nullptr, 0, &size);
    if (size == 0) return {};
    std::vector<BYTE> buffer(size);
    if (!GetTokenInformation(token, ::TokenUser, buffer.data(), size, &size)) return {};
    // The TOKEN_USER inside points at a SID in this same buffer. Returning or moving the vector
    // keeps that address; a copy would still point into the first buffer.
    return buffer;
}

std::vector<BYTE> ProcessUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
    PipeHandle owned(token);
    return UserOfToken(token);
}

// The pipe's server runs as this user, in this session.
bool IsOurOwnPipe(HANDLE pipe) {
    ULONG serverId = 0;
    if (!GetNamedPipeServerProcessId(pipe, &serverId)) return false;
    DWORD serverSession = 0, ourSession = 0;
    if (!ProcessIdToSessionId(serverId, &serverSession) ||
        !ProcessIdToSessionId(GetCurrentProcessId(), &ourSession) || serverSession != ourSession)
        return false;
    PipeHandle server(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, serverId));
    // A process that cannot be opened counts as foreign, like every other failure in this
    // function.
    if (!server) return false;
    const std::vector<BYTE> theirs = ProcessUser(server.get());
    const std::vector<BYTE> ours = ProcessUser(GetCurrentProcess());
    if (theirs.empty() || ours.empty()) return false;
    return EqualSid(reinterpret_cast<const TOKEN_USER*>(theirs.data())->User.Sid,
                    reinterpret_cast<const TOKEN_USER*>(ours.data())->User.Sid) != FALSE;
}

// kMoreData means that a message was longer than the buffer and only its first part was read.
enum class Step { kDone, kTimedOut, kFailed, kMoreData };

// Finishes an overlapped read or write within the time; a late one is cancelled and
// waited for, so the buffer is free again when this returns.
Step Finish(HANDLE pipe, OVERLAPPED& overlapped, BOOL started, DWORD& moved, DWORD milliseconds) {
    // Read at once, before another system call can replace the error.
    DWORD error = started ? ERROR_SUCCESS : GetLastError();
    // ERROR_MORE_DATA is no failure at this point: the read ended at once with part of a message,
    // and the result call below reports it as kMoreData.
    if (!started && error != ERROR_IO_PENDING && error != ERROR_MORE_DATA) return Step::kFailed;
    if (!started && error == ERROR_IO_PENDING &&
        WaitForSingleObject(overlapped.hEvent, milliseconds) != WAIT_OBJECT_0) {
        // Cancelling is only a request, so the next call waits for the real end. The OVERLAPPED
        // and its event are locals of the caller and must not vanish while the system still uses
        // them. An operation that completes in this gap still counts as timed out.
        CancelIoEx(pipe, &overlapped);
        GetOverlappedResult(pipe, &overlapped, &moved, TRUE);
        return Step::kTimedOut;
    }
    if (!GetOverlappedResult(pipe, &overlapped, &moved, FALSE))
        return GetLastError() == ERROR_MORE_DATA ? Step::kMoreData : Step::kFailed;
    return Step::kDone;
}

Step Write(HANDLE pipe, const void* bytes, DWORD count, DWORD milliseconds) {
    PipeHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!event) return Step::kFailed;
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    DWORD moved = 0;
    const BOOL started = WriteFile(pipe, bytes, count, nullptr, &overlapped);
    const Step step = Finish(pipe, overlapped, started, moved, milliseconds);
    // A write that moved fewer bytes than asked is a failure, not a partial success.
    return step == Step::kDone && moved != count ? Step::kFailed : step;
}

Step Read(HANDLE pipe, void* buffer, DWORD capacity, DWORD& count, DWORD milliseconds) {
    PipeHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!event) return Step::kFailed;
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    count = 0;
    const BOOL started = ReadFile(pipe, buffer, capacity, nullptr, &overlapped);
    return Finish(pipe, overlapped, started, count, milliseconds);
}

PipePass PassOf(Step step) { return step == Step::kTimedOut ? PipePass::kTimedOut : PipePass::kFailed; }

}  // namespace

PipePass ServeOnePipeRequest(const char* pipeName, ServerExchange& exchange,
                             const std::function<void(ServerExchange&)>& handle, uint32_t stepMilliseconds) {
    if (!WaitNamedPipeA(pipeName, kInstanceWaitMilliseconds)) return PipePass::kNoGateway;
    // Identification only: the gateway may learn who we are but never act as us.
    PipeHandle pipe(CreateFileA(pipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
    if (pipe.get() == INVALID_HANDLE_VALUE) {
        (void)pipe.release();
        return PipePass::kNoGateway;
    }
    // Comes before the first write, so a pipe of another user or session is sent nothing.
    if (!IsOurOwnPipe(pipe.get())) return PipePass::kRefused;
    DWORD mode = PIPE_READMODE_MESSAGE;
    // In message mode one read returns at most one message and tells when it was cut; the
    // over-long test below depends on that.
    if (!SetNamedPipeHandleState(pipe.get(), &mode, nullptr, nullptr)) return PipePass::kRefused;

    // sizeof counts the closing NUL: eight bytes go out.
    Step step = Write(pipe.get(), kAskForRequest, sizeof kAskForRequest, stepMilliseconds);
    if (step != Step::kDone) return PassOf(step);
    DWORD count = 0;
    step = Read(pipe.get(), exchange.request.get(), DWORD(exchange.requestCapacity), count, stepMilliseconds);
    // A request that does not fit is not cut into a different one.
    if (step == Step::kMoreData) return PipePass::kOverLong;
    if (step != Step::kDone) return PassOf(step);
    // count is at most the capacity, so with 100000 the NUL lands at worst at index 100000, the
    // extra byte of the buffer.
    exchange.request[count] = 0;
    exchange.requestLength = int32_t(count);
    // The exchange is reused, and IsExchangeReady refuses one that still holds an earlier reply.
    exchange.replyLength = 0;
    handle(exchange);

    step = Write(pipe.get(), exchange.reply.get(), DWORD(exchange.replyLength), stepMilliseconds);
    if (step != Step::kDone) return PassOf(step);
    char acknowledgement[kAcknowledgementBytes];
    step = Read(pipe.get(), acknowledgement, sizeof acknowledgement, count, stepMilliseconds);
    // Only a timeout changes the result here: a failed or over-long acknowledgement still counts
    // as served, since the reply has been written.
    if (step == Step::kTimedOut) return PipePass::kTimedOut;
    return PipePass::kServed;
}
