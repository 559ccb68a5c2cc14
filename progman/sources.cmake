kov_pure(ProgmanText.cpp ImportRules.cpp)
