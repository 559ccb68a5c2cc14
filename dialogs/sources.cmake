kov_pure(DialogTemplate.cpp TabRows.cpp TabKeys.cpp TabPicture.cpp)
