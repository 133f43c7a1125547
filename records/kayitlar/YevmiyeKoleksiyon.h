#pragma once

#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

// An index outside the list: the caller's mistake, never a silent no-op.
class TListeIndeksHatasi : public std::out_of_range
{
public:
    explicit TListeIndeksHatasi(int indeks)
        : std::out_of_range(QStringLiteral("Liste indeksi sınırların dışında (%1).").arg(indeks).toStdString())
    {
    }
};

// The one list form of the business records: the list owns its items and frees them with itself. Add appends a
// new item, Items reads one, SetItems copies another item's content into one (the item's Assign), Remove takes
// one out and frees it.
template <class T> class TSahipliKoleksiyon
{
public:
    TSahipliKoleksiyon() = default;
    TSahipliKoleksiyon(const TSahipliKoleksiyon &) = delete;
    TSahipliKoleksiyon &operator=(const TSahipliKoleksiyon &) = delete;
    virtual ~TSahipliKoleksiyon() = default;

    T *Add()
    {
        fItems.push_back(std::make_unique<T>());
        return fItems.back().get();
    }
    int Count() const { return int(fItems.size()); }
    T *Items(int indeks) const
    {
        denetle(indeks);
        return fItems[size_t(indeks)].get();
    }
    void SetItems(int indeks, const T &kaynak)
    {
        denetle(indeks);
        fItems[size_t(indeks)]->Assign(kaynak);
    }
    // True when an item was taken out.
    bool Remove(int indeks)
    {
        denetle(indeks);
        fItems.erase(fItems.begin() + indeks);
        return true;
    }
    void Clear() { fItems.clear(); }
    // Replaces the content with copies of another list's items.
    void Assign(const TSahipliKoleksiyon &kaynak)
    {
        if (&kaynak == this)
            return;
        Clear();
        for (const auto &o : kaynak.fItems)
            Add()->Assign(*o);
    }

    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

private:
    void denetle(int indeks) const
    {
        if (indeks < 0 || indeks >= Count())
            throw TListeIndeksHatasi(indeks);
    }

    std::vector<std::unique_ptr<T>> fItems;
};
