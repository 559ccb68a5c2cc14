/*
 * Fills the box once, as it opens, from four independent groups of system calls. Where the memory,
 * computer name or user name call fails, its fields are left unset and the rest is still filled.
 */
#include "tools/NtInfoDialog.h"

#include <string>

#include "resource.h"
#include "tools/SystemInfoText.h"

namespace tools {

namespace {
constexpr DWORD kComputerNameSize = 16;
constexpr DWORD kUserNameSize = 199;
}  // namespace

NtInfoDialog::NtInfoDialog() : kit::Dialog(IDD_SYSTEM_INFO) {}

bool NtInfoDialog::OnInitDialog() {
    // The extended status: the plain one saturates at 4 GB and reports no more than 2 GB to a
    // 32-bit program, which would show today's memory wrongly.
    MEMORYSTATUSEX memory{};
    // The call fails unless the structure's size is set beforehand.
    memory.dwLength = sizeof memory;
    if (::GlobalMemoryStatusEx(&memory)) {
        SetItemText(IDC_INFO_PHYS_TOTAL, KilobyteText(memory.ullTotalPhys));
        SetItemText(IDC_INFO_PHYS_AVAIL, KilobyteText(memory.ullAvailPhys));
        SetItemText(IDC_INFO_PAGE_TOTAL, KilobyteText(memory.ullTotalPageFile));
        SetItemText(IDC_INFO_PAGE_AVAIL, KilobyteText(memory.ullAvailPageFile));
        SetItemText(IDC_INFO_VIRT_TOTAL, KilobyteText(memory.ullTotalVirtual));
        SetItemText(IDC_INFO_VIRT_AVAIL, KilobyteText(memory.ullAvailVirtual));
    }

    // One byte more than the size passed on, and zeroed, so the text ends in a zero at any length.
    char computer[kComputerNameSize + 1] = {};
    DWORD size = kComputerNameSize;
    if (::GetComputerNameA(computer, &size)) SetItemText(IDC_INFO_COMPUTER, computer);

    char user[kUserNameSize + 1] = {};
    // Set anew, since GetComputerNameA has overwritten it with the length of the name.
    size = kUserNameSize;
    if (::GetUserNameA(user, &size)) SetItemText(IDC_INFO_USER, user);

    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    SetItemText(IDC_INFO_CPUS, std::to_string(system.dwNumberOfProcessors));
    SetItemText(IDC_INFO_CPU, ProcessorName(system.dwProcessorType));
    return true;
}

void ShowNtInfoDialog(HWND parent) {
    NtInfoDialog dialog;
    dialog.DoModal(parent);
}

}  // namespace tools
