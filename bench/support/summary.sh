# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the run scripts: the figures drawn from repeated measurements, given one number a
# line on standard input.

# "median M (min-max A-B, n N)", numbers printed with FORMAT (default %g); for an even count the
# median lies between the middle two.
spread() {
    sort -g | awk -v f="${1:-%g}" '{ v[NR] = $1 } END {
        printf "median " f " (min-max " f "-" f ", n %d)\n",
            (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2, v[1], v[NR], NR }'
}

# The spread of a / b over pairs given as "a b", one pair a line.
ratios() { awk '{ print $1 / $2 }' | spread %.2f; }

# The spread of a[i] / b[i] over two arrays of the same length, given by name: ratios_of A B
ratios_of() {
    local -n a=$1 b=$2
    paste -d ' ' <(printf '%s\n' "${a[@]}") <(printf '%s\n' "${b[@]}") | ratios
}
