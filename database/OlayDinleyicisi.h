#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TVeritabani;

// Listens for database events (POST_EVENT of a trigger) on an attachment of its own, held by a worker thread: the
// main connection stays free for the user's work, and the engine's callback never touches it. Every delivery of
// the listened events calls Kanca on the worker thread with the event's name and how many posts it brought; the
// caller moves the work to its own thread. The first delivery after the start may carry posts from before it (the
// engine answers a new request with the counts it already holds): a listener that reloads loses nothing by it.
class TOlayDinleyicisi
{
public:
    using TKanca = std::function<void(const QString &olay, unsigned sayi)>;

    // Attaches the same database as `ornek` (name, user, password, role) and queues the events; returns once the
    // worker has queued them or failed (Hata then says why, and nothing is ever heard).
    TOlayDinleyicisi(const TVeritabani &ornek, const QStringList &olaylar, TKanca kanca);
    // Cancels the request, detaches and joins the worker; no call of the hook comes after it.
    ~TOlayDinleyicisi();
    TOlayDinleyicisi(const TOlayDinleyicisi &) = delete;
    TOlayDinleyicisi &operator=(const TOlayDinleyicisi &) = delete;

    bool Dinliyor() const;
    QString Hata() const;

private:
    struct TIc;
    std::unique_ptr<TIc> d;
};
