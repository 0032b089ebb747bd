/*
 * Serves byte vectors from memory over HTTP, one connection at a time, on a thread that lives as
 * long as the object. The constructor is listening before it starts that thread, so Port can be
 * used and clients can connect as soon as it returns. Put may run on another thread while Serve
 * answers: a mutex guards the map, and the stop flag and request count are atomic.
 */
#pragma once
// A loopback HTTP server of the tests' own, on a free port of 127.0.0.1.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace usno_test {

// Answers GET requests for the paths it holds with 200 and the bytes, anything else with 404.
class TLoopbackServer {
public:
    TLoopbackServer() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        mListener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname then tells which one it was.
        address.sin_port = 0;
        bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int length = sizeof address;
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        listen(mListener, 8);
        // Started last, when the listener is ready and the members declared after mThread are
        // built too.
        mThread = std::thread([this] { Serve(); });
    }
    ~TLoopbackServer() {
        mStop = true;
        // Closing the listener makes a waiting accept fail, which ends Serve; the flag ends it
        // after a connection in progress. The join must precede the destruction of the members
        // Serve uses.
        closesocket(mListener);
        mThread.join();
        WSACleanup();
    }
    // The path must match the request line exactly, leading slash included; a second Put for it
    // replaces the bytes.
    void Put(const std::string& path, std::vector<unsigned char> bytes) {
        std::lock_guard<std::mutex> lock(mMutex);
        mFiles[path] = std::move(bytes);
    }
    int Port() const { return mPort; }
    int Requests() const { return mRequests; }

private:
    void Serve() {
        while (!mStop) {
            SOCKET client = accept(mListener, nullptr, nullptr);
            if (client == INVALID_SOCKET) return;
            std::string request;
            char buffer[2048];
            // A request can arrive in pieces, so reading goes on to the blank line that ends the
            // headers, or until the client closes or fails.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, size_t(got));
            }
            // Counted before the reply goes out, so a client that has its answer is already
            // included; 404s count too.
            ++mRequests;
            // In "GET /a.dat HTTP/1.1" start is 4 and end is 10, giving "/a.dat". An empty request
            // gives start 0 and an empty path.
            const size_t start = request.find(' ') + 1, end = request.find(' ', start);
            const std::string path = request.substr(start, end - start);
            std::vector<unsigned char> body;
            bool found = false;
            {
                // The bytes are copied under the lock, so a slow client does not hold up Put.
                std::lock_guard<std::mutex> lock(mMutex);
                auto it = mFiles.find(path);
                if (it != mFiles.end()) body = it->second, found = true;
            }
            std::string head = std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                               "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n";
            send(client, head.data(), int(head.size()), 0);
            if (!body.empty()) send(client, reinterpret_cast<const char*>(body.data()), int(body.size()), 0);
            shutdown(client, SD_SEND);
            closesocket(client);
        }
    }
    SOCKET mListener = INVALID_SOCKET;
    int mPort = 0;
    std::thread mThread;
    std::atomic<bool> mStop{false};
    std::atomic<int> mRequests{0};
    std::mutex mMutex;
    std::map<std::string, std::vector<unsigned char>> mFiles;
};

}  // namespace usno_test
