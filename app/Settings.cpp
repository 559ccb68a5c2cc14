#include "app/Settings.h"

Settings::Settings(int systemIconWidth, int systemIconHeight)
    : iconizedRect{0, 0, systemIconWidth, 2 * systemIconHeight},
      iconSize(systemIconWidth),
      iconCellWidth(systemIconWidth),
      iconCellHeight(systemIconHeight) {}
