// The test's own Program Manager stand-in (helpers/progman_server.exe), serving topic "PROGMAN"
// under a service name of its own so Wine's server never answers in its place.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace winetest {

class ProgmanServer {
public:
    static constexpr const char* kService = "KOVPMTEST";

    ProgmanServer();  // a fresh folder for its replies and logs
    ~ProgmanServer();  // ends the server and removes the folder
    ProgmanServer(const ProgmanServer&) = delete;
    ProgmanServer& operator=(const ProgmanServer&) = delete;

    // What a request for `item` gets; items without a reply get no data.
    void Reply(const std::string& item, const std::string& text);
    void RefuseConversations();
    void RejectCommands();
    void StallEachAnswer(DWORD milliseconds);

    // Starts the server and waits until its service is registered.
    bool Start();
    std::vector<std::string> Requests() const;
    std::vector<std::string> Executes() const;
    std::vector<std::string> Connections() const;

private:
    void Write(const std::string& name, const std::string& text) const;
    std::vector<std::string> Lines(const std::string& name) const;

    std::string folder_;
    PROCESS_INFORMATION process_{};
};

}  // namespace winetest
