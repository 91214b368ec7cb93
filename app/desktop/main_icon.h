#pragma once

#include <QIcon>

namespace skorvik {

// The program's icon: a lined note pad with a quill pen, as 16 x 16 and
// 32 x 32 pictures in 16 colours (drawn by tools/icon).
QIcon MainIcon();

}  // namespace skorvik
