#pragma once
#include "platform/db/DataSet.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// The answers of one survey in the view of its type: the scored answers ("Sıra No", the question,
// "Sonuç" 1 to 5) with their total, or the yes/no answers ("Evet" and "Hayır", ticking one clears the
// other). With record buttons the answers are typed in; without them they are only read.
class AnketCevaplari : public QWidget
{
    Q_OBJECT
public:
    AnketCevaplari(const QString& soruBasligi, bool kayitDugmeleri, QWidget* parent = nullptr);

    kivra::db::DataSet* dtPuan;
    kivra::db::DataSet* dtEvetHayir;
    kivra::widgets::DataGrid* izgaraPuan;
    kivra::widgets::DataGrid* izgaraEvetHayir;
    QLabel* lblToplam;

    // Reads the answers of survey `anketId` and shows the view of its type.
    void ac(const QVariant& anketId, bool evetHayir);
    void kapat();
    bool evetHayirGorunuyor() const;
    // The dataset of the view shown.
    kivra::db::DataSet* gorunen() const;
    // "Toplam": the sum of the scores of the survey's scored answers.
    int toplam() const;

private:
    void toplamYaz();
    QStackedWidget* sayfalar_;
};
