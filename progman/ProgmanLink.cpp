#include "progman/ProgmanLink.h"

#include <vector>

#include "kit/CodePages.h"
#include "kit/MessageBox.h"
#include "progman/ProgmanText.h"

namespace progman {

namespace {

// Wine's DDEML loses every second transaction of a conversation while the acknowledgements of
// the last one still wait in the queue; handing them over between transactions is right on
// Windows too. Only DDE messages are taken, so no user input is acted on in between.
void HandOverDdeMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, WM_DDE_FIRST, WM_DDE_LAST, PM_REMOVE)) ::DispatchMessageA(&msg);
}

}  // namespace

ProgmanLink::ProgmanLink(std::string service) : serviceName_(std::move(service)) {}

ProgmanLink::~ProgmanLink() { Close(); }

HDDEDATA CALLBACK ProgmanLink::Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;  // a client only: no transaction is handled here
}

bool ProgmanLink::Open() {
    Close();
    // A wide instance: its commands reach a wide Program Manager as they are, in any script.
    if (::DdeInitializeW(&instance_, &ProgmanLink::Callback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
        instance_ = 0;
        kit::ShowMessage(nullptr, "Error starting DDEML", "KovDOK", MB_OK);
        return false;
    }
    service_ = ::DdeCreateStringHandleW(instance_, kit::ToWide(serviceName_).c_str(), CP_WINUNICODE);
    topic_ = ::DdeCreateStringHandleW(instance_, kit::ToWide(kProgmanService).c_str(), CP_WINUNICODE);
    if (service_ && topic_) conversation_ = ::DdeConnect(instance_, service_, topic_, nullptr);
    HandOverDdeMessages();
    return true;
}

std::optional<std::string> ProgmanLink::Request(const std::string& item) {
    if (!conversation_) return std::nullopt;
    // A fresh conversation for every request after the first: under load Wine's DDEML hands late
    // messages of one request to the next request of the same conversation and refuses it.
    if (requested_) {
        ::DdeDisconnect(conversation_);
        HandOverDdeMessages();
        conversation_ = ::DdeConnect(instance_, service_, topic_, nullptr);
        HandOverDdeMessages();
        if (!conversation_) return std::nullopt;
    }
    requested_ = true;
    HSZ name = ::DdeCreateStringHandleW(instance_, kit::ToWide(item).c_str(), CP_WINUNICODE);
    if (!name) return std::nullopt;
    HDDEDATA data = ::DdeClientTransaction(nullptr, 0, conversation_, name, CF_TEXT, XTYP_REQUEST,
                                           kTransactionTimeoutMs, nullptr);
    if (!data && ::DdeGetLastError(instance_) == DMLERR_NOTPROCESSED) {
        // On a loaded machine the last acknowledgement can come in only after the hand-over, and
        // Wine then refuses this request in its place. A request changes nothing: ask once more.
        HandOverDdeMessages();
        data = ::DdeClientTransaction(nullptr, 0, conversation_, name, CF_TEXT, XTYP_REQUEST, kTransactionTimeoutMs,
                                      nullptr);
    }
    ::DdeFreeStringHandle(instance_, name);
    std::optional<std::string> reply;
    if (data) {
        std::vector<char> buffer(kReplyCapacity);
        const DWORD got = ::DdeGetData(data, reinterpret_cast<LPBYTE>(buffer.data()), kReplyCapacity, 0);
        ::DdeFreeDataHandle(data);
        // Program Manager answers in its own code page: the system's older one, unless it is UTF-8.
        reply = kit::FromStoredText(ReplyText(buffer.data(), got));
    }
    HandOverDdeMessages();
    return reply;
}

bool ProgmanLink::Execute(const std::string& command) {
    if (!conversation_) return false;
    std::wstring wide = kit::ToWide(command);
    HDDEDATA data = ::DdeCreateDataHandle(instance_, reinterpret_cast<LPBYTE>(&wide[0]),
                                          static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)), 0, nullptr,
                                          CF_UNICODETEXT, HDATA_APPOWNED);
    if (!data) return false;
    // Kept by the link (HDATA_APPOWNED), so it is released here whether the transaction took it or not.
    HDDEDATA result = ::DdeClientTransaction(reinterpret_cast<LPBYTE>(data), static_cast<DWORD>(-1), conversation_,
                                             nullptr, 0, XTYP_EXECUTE, kTransactionTimeoutMs, nullptr);
    ::DdeFreeDataHandle(data);
    HandOverDdeMessages();
    return result != nullptr;
}

void ProgmanLink::Close() {
    if (!instance_) return;
    if (conversation_) ::DdeDisconnect(conversation_);
    conversation_ = nullptr;
    requested_ = false;
    if (service_) ::DdeFreeStringHandle(instance_, service_);
    if (topic_) ::DdeFreeStringHandle(instance_, topic_);
    service_ = topic_ = nullptr;
    ::DdeUninitialize(instance_);
    instance_ = 0;
}

}  // namespace progman
