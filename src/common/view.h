#pragma once

// The views of a page, as the document window's tab index (design 0, source 1, preview 2),
// and the state of a main window with no page open.
namespace quorvel {

enum class View { Design = 0, Source = 1, Preview = 2, NoPage = -1 };

constexpr int tabOf(View view)
{
    return static_cast<int>(view);
}

constexpr View viewOfTab(int tab)
{
    return tab >= 0 && tab <= 2 ? static_cast<View>(tab) : View::NoPage;
}

} // namespace quorvel
