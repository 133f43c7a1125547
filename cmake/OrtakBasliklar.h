#pragma once

// Headers nearly every file reads, parsed once per build and shared by its targets (Qt's core headers take
// seconds per file in C++20). Only what every layer may use: no widgets, no database, nothing of ours.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>
