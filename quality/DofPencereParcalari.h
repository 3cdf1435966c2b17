#pragma once
#include <QString>
#include <QVariant>

#include <functional>

class QDialog;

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
class DataNavigator;
} // namespace kivra::widgets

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
// Loads the actions of an entry mode (`sorgu` selects them, aliased F): 2 the action `kayitId` (one that
// is not there is said so and the window closes), a source mode the action of its source or a new one
// for it (the reduced navigator where the mode asks), other modes every action and a new one. `yeni`
// appends the new row, `satirDegisti` follows a loaded one.
void yukle(kivra::db::DataSet* dof, const QString& sorgu, int girisModu, int kayitId,
           kivra::widgets::DataNavigator* gezgin, QDialog* pencere, const std::function<void()>& yeni,
           const std::function<void()>& satirDegisti);
// "WEB üzerindeki kayda git...": opens a record's page on the web portal. Only an http(s) address with a
// host is opened, never a local program or file; anything else says that no portal is set.
void portalaGit(const QString& adres);
} // namespace dofpencere
