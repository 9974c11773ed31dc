/*
 * Opens the shared table properties dialog aimed at the cell at the selection.
 */
#include "cellp.h"

cellp::cellp(frmMain *page, QWidget *parent)
    : TablePropertiesDialog(quorvel::PropertiesTarget::Cell, page, parent)
{
    setObjectName(QStringLiteral("cellp"));
}
