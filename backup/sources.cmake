kov_pure(BackupFile.cpp)
kov_shell(BackupCommands.cpp)
