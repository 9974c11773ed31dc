#pragma once

#include <QString>

namespace quorvel {

// The text every new page starts from: an Arabic, right-to-left page in windows-1256
// with white background, black text and the usual link colours. Seventeen lines, each
// ended by CR LF.
QString blankPageTemplate();

} // namespace quorvel
