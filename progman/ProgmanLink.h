// The DDE conversation with Program Manager: the bar is the client, Program Manager the server
// of service and topic "PROGMAN". One link per import dialog or per export; not shared.
#pragma once
#include <windows.h>
#include <dde.h>
#include <ddeml.h>

#include <optional>
#include <string>

namespace progman {

constexpr const char* kProgmanService = "PROGMAN";
constexpr DWORD kTransactionTimeoutMs = 15000;

class ProgmanLink {
public:
    // `service` is Program Manager's unless a caller names another server of the same topic.
    explicit ProgmanLink(std::string service = kProgmanService);
    ~ProgmanLink();
    ProgmanLink(const ProgmanLink&) = delete;
    ProgmanLink& operator=(const ProgmanLink&) = delete;

    // Starts DDEML and connects. False only when DDEML did not start ("Error starting DDEML" has
    // been shown); a Program Manager that does not answer leaves the link open but unconnected.
    bool Open();
    bool Connected() const { return conversation_ != nullptr; }
    // The reply text; nothing when no data came back (no conversation, refused, timed out).
    std::optional<std::string> Request(const std::string& item);
    // True when Program Manager accepted the command.
    bool Execute(const std::string& command);
    void Close();

private:
    static HDDEDATA CALLBACK Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR);

    std::string serviceName_;
    DWORD instance_ = 0;
    HSZ service_ = nullptr;
    HSZ topic_ = nullptr;
    HCONV conversation_ = nullptr;
    bool requested_ = false;  // a request was made on this conversation
};

}  // namespace progman
