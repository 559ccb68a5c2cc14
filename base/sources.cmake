kov_pure(Text.cpp)
