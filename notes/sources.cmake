kov_pure(NotesFile.cpp SafeSave.cpp NoteText.cpp)
kov_shell(NoteBook.cpp NoteWindow.cpp NoteInfoDialog.cpp DiskFiles.cpp)
