#pragma once

#include <QString>

// A colour attribute as a property dialog shows it (a picker, for tables and cells with a
// "شفاف" box beside it) and writes it back.
namespace quorvel {

struct ColourField {
    QString original;         // the attribute as the page had it
    qint32 startColour = 0;   // what the picker and the box started with
    bool startTransparent = false;
    qint32 colour = 0;        // what they hold now
    bool transparent = false;

    bool isTouched() const { return colour != startColour || transparent != startTransparent; }

    // The text to write: the attribute as it was when the user left the colour alone (a
    // colour name stays a name), empty when transparent (the attribute goes), otherwise
    // "#RRGGBB".
    QString attributeText() const;
};

// A colour read from an attribute: "#RRGGBB" (the "#" optional, any case) shows as that
// colour; an unset or unreadable text shows `fallback`, transparent when `fallbackTransparent`.
ColourField colourFieldOf(const QString &attributeText, qint32 fallback, bool fallbackTransparent);

} // namespace quorvel
