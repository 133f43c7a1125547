#pragma once

#include "database/FbSorgu.h"

#include <QString>

#include <map>
#include <memory>

class TTransaction;
class TVeritabani;

// Statements prepared once by their text and executed on whichever transaction the caller holds, for work that
// runs the same statements many times (a batch of vouchers). The cache does not outlive its database; a cache
// handed another database starts afresh.
class TSorguOnbellegi
{
public:
    TSorgu &Al(TVeritabani *vt, TTransaction &t, const QString &sql)
    {
        if (vt != fVt) {
            fSorgular.clear();
            fVt = vt;
        }
        auto &s = fSorgular[sql];
        if (!s) {
            s = std::make_unique<TSorgu>(vt, &t);
            s->SetSQL(sql);
        }
        s->Transaction = &t;
        return *s;
    }

private:
    TVeritabani *fVt = nullptr;
    std::map<QString, std::unique_ptr<TSorgu>> fSorgular;
};
