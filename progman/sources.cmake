kov_pure(ProgmanText.cpp ImportRules.cpp ExportPlan.cpp)
kov_shell(ProgmanLink.cpp ProgmanExport.cpp ImportDialog.cpp)
