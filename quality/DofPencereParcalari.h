#pragma once
#include <QString>
#include <QVariant>

namespace kivra::db
{
class DataSet;
}
namespace kivra::pdf
{
class PdfAttachmentPane;
}
namespace kivra::widgets
{
class CardBinding;
}

// What the two corrective-action windows (the classic one and the workflow) do alike on their action row.
namespace dofpencere
{
// Writes a picked value into the action, putting it into edit first; false when the edit was refused.
bool secimYaz(kivra::db::DataSet* dof, kivra::widgets::CardBinding* kart, const QString& alan,
              const QVariant& deger);
// The code-list picker of a code field (44 nonconformity, 55 root cause, 66 result, 5959 group, 7070
// notification), with the code's text.
void kodSec(kivra::db::DataSet* dof, kivra::widgets::CardBinding* kart, int listeKodu, const QString& alan);
// The account picker of MUSTERIKODU or TEDARIKCIKODU, with the account's name.
void hesapSec(kivra::db::DataSet* dof, kivra::widgets::CardBinding* kart, const QString& alan);
// The personnel picker of a related person's row.
void kisiSicilSec(kivra::db::DataSet* kisiler);
// "Ekleri Dosyalarını Aç...": the attachments of a saved action.
void ekleriAc(kivra::db::DataSet* dof, kivra::db::DataSet* ekler, kivra::pdf::PdfAttachmentPane* pane);
} // namespace dofpencere
