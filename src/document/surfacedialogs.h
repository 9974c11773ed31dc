#pragma once

class DHTMLEdit;

// Registers the surface's dialog commands (FINDTEXT, HYPERLINK, IMAGE) on a surface.
// Called once by every DHTMLEdit when it is created.
void installDialogCommands(DHTMLEdit *surface);
