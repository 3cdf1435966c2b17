#pragma once
#include "rules/KelimeArama.h"

#include "shell/KivraForm.h"

class QStandardItemModel;
class QTableView;

// "İşlem Gören Dokuman Listesi": the documents a word search found, with the word and the hit count; a
// double click opens the document read-only in the viewer of its format. The rows live only here and are
// replaced by each search.
class TfrmDokumanIslemleri : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmDokumanIslemleri(QWidget* parent = nullptr);

    void sonuclariYaz(const QList<kayitlar::AramaSonucu>& sonuclar);
    const QList<kayitlar::AramaSonucu>& sonuclar() const { return sonuclar_; }
    QTableView* izgara() const { return izgara_; }
    void ac(int satir);

private:
    QList<kayitlar::AramaSonucu> sonuclar_;
    QStandardItemModel* model_;
    QTableView* izgara_;
};
