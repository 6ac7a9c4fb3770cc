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
    Restored,  // unreadable: kept as data.db.broken, the pristine one in its place
    Failed,    // something the user must fix, which problem says in the user's language
};

struct Preparation {
    Outcome outcome = Outcome::Failed;
    QString problem;
};

// Makes the catalogue at `database` readable from `pristine`. Nothing is ever half-written
// under the database's name: the pristine copy is made beside it and renamed into place.
Preparation prepare(const QString &database, const QString &pristine);

// The pristine catalogue as installed, found from the program's own folder.
QString installedPristine();

} // namespace UserDatabase
