// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's own preset catalogue (data.db in the per-user folder), made ready before anything
// reads it: the pristine one installed with Mivora is put in place when there is none yet or
// when the user's cannot be read, and an existing readable one is kept for its usage counts.
namespace UserDatabase {

enum class Outcome {
    Kept,      // readable, and left as it is
    Installed, // there was none: the pristine one is in place
    Restored,  // unreadable: kept beside it under keptAs, the pristine one in its place
    Failed,    // something the user must fix, which problem says in the user's language
};

struct Preparation {
    Outcome outcome = Outcome::Failed;
    QString problem;
    QString keptAs; // the damaged catalogue's file name (data.db.broken, data.db.broken-1, …)
};

// Makes the catalogue at `database` readable from `pristine`. Nothing is ever half-written
// under the database's name: the pristine copy is made beside it and renamed into place. A
// damaged catalogue is moved aside only once the pristine one is known to be readable, and never
// over an earlier damaged one; when even the copy cannot be read here, the user's file is put
// back. The folder is locked (data.db.lock) meanwhile, so that two starts at once take turns.
Preparation prepare(const QString &database, const QString &pristine);

// The pristine catalogue as installed, found from the program's own folder.
QString installedPristine();

} // namespace UserDatabase
