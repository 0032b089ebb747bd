#pragma once
// TServer: the image server. While the user's preference enables it, the program asks a
// gateway program on the local machine for requests over a named pipe on every idle pass,
// renders the asked-for sky in a document of its own and answers with a JPEG picture or
// an HTML page filled from a template of the folder "Server".
#include "app/server/server_cache.h"
#include "app/server/server_exchange.h"
#include "foundation/messaging/periodical.h"
#include <cstdint>
#include <memory>

class TCaelixDoc;
class TValueList;

class TServer : public LPeriodical {
public:
    explicit TServer(int32_t slotCount);
    ~TServer() override;

    // At start-up: with the preference on and a folder "Server" in the data folder, the
    // server with 20 slots.
    static void StartIfServerFolder();
    // The registered server message: with the preference on, the server with 10 slots
    // unless there is one. The parameter asks nothing more.
    static void StartIfNeeded(intptr_t parameter);
    // The preference switched: on, as at start-up; off, the server stops asking the pipe.
    static void SetEnabled(bool on);
    // The server of the run, or null.
    static TServer* Get();
    // At the end of the run.
    static void ShutDown();

    // One pipe pass: a request read, handled and answered.
    void Tick(ToolboxEventRecord* event) override;
    // 0, or -43 when the request failed (the reply is then empty).
    int32_t HandleRequest(ServerExchange& exchange);

    ServerExchange& Exchange() { return mExchange; }
    const TServerCache& Cache() const { return mCache; }

private:
    void HandleChecked(ServerExchange& exchange);
    void ServePage(std::unique_ptr<TValueList> values, ServerExchange& exchange);
    void ServeCachedPicture(const TValueList& values, ServerExchange& exchange);
    void ServePicture(const TValueList& values, ServerExchange& exchange);
    void ResetAndRead(const TValueList& values, bool resetFirst);
    void AppendSceneImage(ServerExchange& exchange);
    void FillPage(const TValueList& values, ServerExchange& exchange);

    TServerCache mCache;
    ServerExchange mExchange;
};

// The document the server renders in (created on its first request), or null.
TCaelixDoc* GetServerDocument();
// From the document's destructor: the server makes a new one next time.
void ForgetServerDocument(const TCaelixDoc* document);
