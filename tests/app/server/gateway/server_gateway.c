/* A bounded stand-in for the gateway of the image server, for the tests: it owns the
   message-mode pipe (local clients only), serves one request and exits.
   server_gateway serve <request file> <reply file>   the request's bytes as one message;
                                                      the reply as it came (none: exit 2)
   server_gateway silent                              reads "GetArgs", then never answers
   server_gateway absent                              waits 1 s; exit 3 when nobody came
   server_gateway repeat <count> <request file> <out>  serves the request count times, one
                                                      connection each; writes "<count> <ms>
                                                      <reply bytes>" timed from the first
                                                      connection to the last reply
   Every wait is bounded: 10 s for the connection, 10 s per transfer. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static const char kPipeName[] = "\\\\.\\pipe\\cx_server_cgi";

static int Wait(HANDLE pipe, OVERLAPPED* overlapped, BOOL started, DWORD* moved, DWORD milliseconds) {
    if (!started && GetLastError() != ERROR_IO_PENDING && GetLastError() != ERROR_MORE_DATA &&
        GetLastError() != ERROR_PIPE_CONNECTED)
        return 0;
    if (!started && GetLastError() == ERROR_PIPE_CONNECTED) return 1;
    if (!started && GetLastError() == ERROR_IO_PENDING &&
        WaitForSingleObject(overlapped->hEvent, milliseconds) != WAIT_OBJECT_0) {
        CancelIo(pipe);
        return 0;
    }
    if (!GetOverlappedResult(pipe, overlapped, moved, FALSE)) return GetLastError() == ERROR_MORE_DATA ? 2 : 0;
    return 1;
}

static int Transfer(HANDLE pipe, int write, void* bytes, DWORD count, DWORD* moved) {
    OVERLAPPED overlapped;
    memset(&overlapped, 0, sizeof overlapped);
    overlapped.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
    *moved = 0;
    BOOL started = write ? WriteFile(pipe, bytes, count, NULL, &overlapped)
                         : ReadFile(pipe, bytes, count, NULL, &overlapped);
    int result = Wait(pipe, &overlapped, started, moved, 10000);
    CloseHandle(overlapped.hEvent);
    return result;
}

static char* ReadWhole(const char* path, DWORD* size) {
    FILE* file = fopen(path, "rb");
    if (file == NULL) return NULL;
    fseek(file, 0, SEEK_END);
    long length = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* bytes = malloc((size_t)length + 1);
    *size = (DWORD)fread(bytes, 1, (size_t)length, file);
    fclose(file);
    return bytes;
}

static HANDLE MakePipe(void) {
    return CreateNamedPipeA(kPipeName, PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                            PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
                            1 << 20, 1 << 20, 0, NULL);
}

static int Connect(HANDLE pipe, DWORD milliseconds) {
    OVERLAPPED overlapped;
    memset(&overlapped, 0, sizeof overlapped);
    overlapped.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
    DWORD moved = 0;
    BOOL started = ConnectNamedPipe(pipe, &overlapped);
    int result = Wait(pipe, &overlapped, started, &moved, milliseconds);
    CloseHandle(overlapped.hEvent);
    return result;
}

static int ReadAsk(HANDLE pipe) {
    char ask[64];
    DWORD moved = 0;
    return Transfer(pipe, 0, ask, sizeof ask, &moved) == 1 && moved == 8 && memcmp(ask, "GetArgs", 8) == 0;
}

/* The request out, the reply in (0: closed without one), the acknowledgement out. */
static int Exchange(HANDLE pipe, char* request, DWORD size, char* reply, DWORD capacity, DWORD* length) {
    DWORD moved = 0;
    if (Transfer(pipe, 1, request, size, &moved) != 1) return -1;
    if (Transfer(pipe, 0, reply, capacity, length) == 0) return 0;
    char ok[] = "ok";
    Transfer(pipe, 1, ok, sizeof ok, &moved);
    FlushFileBuffers(pipe);
    DisconnectNamedPipe(pipe);
    return 1;
}

/* The same request served count times for a benchmark. */
static int Repeat(int count, const char* requestPath, const char* outPath) {
    HANDLE pipe = MakePipe();
    if (pipe == INVALID_HANDLE_VALUE) return 10;
    DWORD size = 0, capacity = 8 << 20, length = 0;
    char* request = ReadWhole(requestPath, &size);
    if (request == NULL) return 13;
    char* reply = malloc(capacity);
    LARGE_INTEGER frequency, first, last;
    QueryPerformanceFrequency(&frequency);
    double bytes = 0;
    for (int i = 0; i < count; ++i) {
        if (!Connect(pipe, 10000)) return 11;
        if (i == 0) QueryPerformanceCounter(&first);
        if (!ReadAsk(pipe)) return 12;
        if (Exchange(pipe, request, size, reply, capacity, &length) != 1) return 2;
        bytes += length;
    }
    QueryPerformanceCounter(&last);
    FILE* out = fopen(outPath, "w");
    if (out == NULL) return 15;
    fprintf(out, "%d %.3f %.0f\n", count, 1000.0 * (double)(last.QuadPart - first.QuadPart) / (double)frequency.QuadPart,
            bytes);
    fclose(out);
    CloseHandle(pipe);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) return 64;
    if (strcmp(argv[1], "repeat") == 0) return argc < 5 ? 64 : Repeat(atoi(argv[2]), argv[3], argv[4]);
    const int serve = strcmp(argv[1], "serve") == 0, absent = strcmp(argv[1], "absent") == 0;
    if (serve && argc < 4) return 64;
    HANDLE pipe = MakePipe();
    if (pipe == INVALID_HANDLE_VALUE) return 10;
    if (!Connect(pipe, absent ? 1000 : 10000)) return absent ? 3 : 11;
    if (absent) return 4;
    if (!ReadAsk(pipe)) return 12;
    if (!serve) {
        Sleep(5000);
        return 0;
    }
    DWORD size = 0;
    char* request = ReadWhole(argv[2], &size);
    if (request == NULL) return 13;
    /* The reply: one message, at most the server's 5000000 bytes. */
    DWORD capacity = 8 << 20, length = 0;
    char* reply = malloc(capacity);
    const int status = Exchange(pipe, request, size, reply, capacity, &length);
    if (status < 0) return 14;
    if (status == 0) return 2;   /* closed without a reply */
    FILE* out = fopen(argv[3], "wb");
    if (out == NULL) return 15;
    fwrite(reply, 1, length, out);
    fclose(out);
    CloseHandle(pipe);
    return 0;
}
