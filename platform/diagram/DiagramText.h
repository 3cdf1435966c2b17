#pragma once
#include <QByteArray>
#include <QString>

// Reading a stored diagram without widgets: its texts for word search. Qt Core only, so that business rules
// may use it.
namespace kivra::diagram
{

// The texts and links of saved diagram bytes, one block per line, then the connector texts; empty for bytes
// that are no diagram of ours.
QString diagramPlainText(const QByteArray& bytes);

} // namespace kivra::diagram
