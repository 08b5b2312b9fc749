// Window systems other than Windows draw their title bars in their own theme; the tool has no say.
#include "ui/look/TitleBar.h"

namespace qx {

void setDarkTitleBar(QWidget&, bool) {}

}  // namespace qx
