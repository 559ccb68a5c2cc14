// A small stand-in for Program Manager's DDE server, for what Wine's own does not answer:
//   progman_server.exe SERVICE FOLDER
// Serves topic "PROGMAN" under SERVICE. A request for item X is answered with the bytes of
// FOLDER\X.reply (no file: no data). Every conversation asked for, request and execute is written
// to FOLDER\connections.log, requests.log and executes.log, a line each. FOLDER\refuse makes it
// refuse conversations, FOLDER\reject refuse commands; FOLDER\stall.ms holds milliseconds to wait
// before each answer. FOLDER\ready appears once the service is registered; WM_QUIT ends it.
#include <windows.h>
#include <ddeml.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

DWORD g_instance = 0;
std::string g_folder;

bool Exists(const std::string& name) { return ::GetFileAttributesA((g_folder + name).c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string Read(const std::string& name) {
    std::ifstream in(g_folder + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Log(const std::string& file, const std::string& line) {
    std::ofstream out(g_folder + file, std::ios::binary | std::ios::app);
    out << line << "\n";
}

std::string Text(HSZ hsz) {
    char text[1024] = {};
    ::DdeQueryStringA(g_instance, hsz, text, sizeof text, CP_WINANSI);
    return text;
}

void Stall() {
    if (Exists("stall.ms")) ::Sleep(static_cast<DWORD>(std::stoul("0" + Read("stall.ms"))));
}

HDDEDATA CALLBACK Callback(UINT type, UINT, HCONV, HSZ topic, HSZ item, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    switch (type) {
        case XTYP_CONNECT:
            Log("connections.log", Text(topic));
            // String handles are atoms: the case is whoever made the name first.
            return reinterpret_cast<HDDEDATA>(
                static_cast<INT_PTR>(!Exists("refuse") && lstrcmpiA(Text(topic).c_str(), "PROGMAN") == 0));
        case XTYP_REQUEST: {
            const std::string name = Text(item);
            Log("requests.log", name);
            Stall();
            if (!Exists(name + ".reply")) return nullptr;
            std::string reply = Read(name + ".reply");
            return ::DdeCreateDataHandle(g_instance, reinterpret_cast<LPBYTE>(&reply[0]),
                                         static_cast<DWORD>(reply.size() + 1), 0, item, CF_TEXT, 0);
        }
        case XTYP_EXECUTE: {
            char command[4096] = {};
            ::DdeGetData(data, reinterpret_cast<LPBYTE>(command), sizeof command - 1, 0);
            Log("executes.log", command);
            Stall();
            return reinterpret_cast<HDDEDATA>(static_cast<INT_PTR>(Exists("reject") ? DDE_FNOTPROCESSED : DDE_FACK));
        }
        default: return nullptr;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    g_folder = argv[2];
    if (!g_folder.empty() && g_folder.back() != '\\') g_folder += '\\';
    if (::DdeInitializeA(&g_instance, &Callback, APPCLASS_STANDARD | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS,
                         0) != DMLERR_NO_ERROR)
        return 3;
    HSZ service = ::DdeCreateStringHandleA(g_instance, argv[1], CP_WINANSI);
    if (!::DdeNameService(g_instance, service, nullptr, DNS_REGISTER)) return 4;
    std::ofstream(g_folder + "ready") << "ready";
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    ::DdeNameService(g_instance, service, nullptr, DNS_UNREGISTER);
    ::DdeFreeStringHandle(g_instance, service);
    ::DdeUninitialize(g_instance);
    return 0;
}
