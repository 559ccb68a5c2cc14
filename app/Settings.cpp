#include "app/Settings.h"

#include "layout/DpiScale.h"

namespace app {

Settings::Settings(int systemIconWidth, int systemIconHeight)
    : iconizedRect{0, 0, systemIconWidth, 2 * systemIconHeight},
      // The system's icon size follows its DPI; the cells take the one of the four sizes nearest to it,
      // so the size written at the close is the one read at the next start.
      iconSize(layout::NearestIconSize(static_cast<std::uint32_t>(systemIconWidth < 0 ? 0 : systemIconWidth))),
      iconCellWidth(iconSize),
      iconCellHeight(iconSize) {}

}  // namespace app
