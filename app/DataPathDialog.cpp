/*
 * Exchanges the dialog's one text field with path_, passing kDataPathInputCapacity, for Path() to
 * return.
 */
#include "app/DataPathDialog.h"

#include "app/StartupRules.h"
#include "kit/DataExchange.h"
#include "resource.h"

DataPathDialog::DataPathDialog() : kit::Dialog(IDD_DATA_PATH) {}

void DataPathDialog::DoDataExchange(kit::DataExchange& dx) { dx.Text(IDC_DATA_PATH, path_, kDataPathInputCapacity); }
