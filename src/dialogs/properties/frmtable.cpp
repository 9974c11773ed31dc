/*
 * Opens the shared table properties dialog aimed at the table itself.
 */
#include "frmtable.h"

frmTable::frmTable(frmMain *page, QWidget *parent)
    : TablePropertiesDialog(quorvel::PropertiesTarget::Table, page, parent)
{
    setObjectName(QStringLiteral("frmTable"));
}
