#!/usr/bin/env bash
# Fails when a text literal of the programs holds a character outside ASCII
# without going through the code-page-437 conversion (the suffix _cp of
# desktop/cp437.h): such a literal keeps its UTF-8 bytes, which the programs
# draw as two code-page-437 characters ("l├ñuft" for "läuft").
#
# Checked are the narrow literals ("..." and R"(...)", and '...') of the
# program folders and of tools/; comments are skipped, and so are the wide and
# UTF-8 literals (u8"", u"", U"", L"": their own encodings).  Adjacent
# literals are one literal to the compiler, and one suffix converts them all:
#     "Höhe über " "NN"_cp    and    "am " MACRO_TEXT " Ort"_cp    pass.
# Usage: check_cp437_literals.sh [ROOT]   (ROOT: the top of the tree, default:
# this script's tree).  Every offending literal is named: file, line, text.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

folders=""
for d in desktop sheetlib nad record store basedata building snow structures zonedb frame tools; do
  if [ -d "$d" ]; then folders+=" $d"; fi
done
if [ -z "$folders" ]; then echo "no program folders below $root"; exit 1; fi

# The literals of the files named on the command line, as the compiler
# sees them; one line for each that holds a character outside ASCII and is
# converted by none of the literals it is concatenated with.
program=$(cat <<'PERL'
use strict; use warnings;
my $bad = 0;
for my $file (@ARGV) {
  open my $fh, '<:raw', $file or die "$file: $!";
  local $/; my $s = <$fh>; close $fh;
  my $n = length $s; my $i = 0; my $line = 1;
  my @run;   # the literals of one concatenation: [line, text, outside ASCII, converted]
  my $flush = sub {
    my $converted = grep { $_->[3] } @run;
    for my $l (@run) {
      next unless $l->[2] && !$converted;
      print "$file:$l->[0]: $l->[1] has a character outside ASCII without _cp\n";
      $bad = 1;
    }
    @run = ();
  };
  # The end of the literal whose quote is at $at, and its body.
  my $literal_end = sub {
    my ($at, $raw) = @_;
    my $q = substr($s, $at, 1);
    if ($raw) {
      my $open = index($s, '(', $at);
      my $delim = substr($s, $at + 1, $open - $at - 1);
      my $close = index($s, ")$delim\"", $open);
      $close = $n - length($delim) - 2 if $close < 0;
      return ($close + length($delim) + 2, substr($s, $open + 1, $close - $open - 1));
    }
    my $j = $at + 1;
    while ($j < $n && substr($s, $j, 1) ne $q && substr($s, $j, 1) ne "\n") {
      $j += substr($s, $j, 1) eq '\\' ? 2 : 1;
    }
    return ($j + 1, substr($s, $at + 1, $j - $at - 1));
  };
  my $take_literal = sub {
    my ($raw) = @_;
    my $q = substr($s, $i, 1);
    my ($end, $body) = $literal_end->($i, $raw);
    my ($suffix) = substr($s, $end) =~ /^(\w*)/;
    my $text = ($raw ? 'R' : '') . substr($s, $i, $end - $i);
    $text =~ s/\n.*//s;
    push @run, [$line, $text, $body =~ /[\x80-\xff]/ ? 1 : 0, $suffix eq '_cp' ? 1 : 0];
    $line += ($body =~ tr/\n//);
    $i = $end + length $suffix;
    # A character literal is never concatenated.
    $flush->() if $q eq "'";
  };
  while ($i < $n) {
    my $c = substr($s, $i, 1);
    if ($c eq "\n") { $line++; $i++; next; }
    if ($c =~ /[ \t\r\f\\]/) { $i++; next; }
    if (substr($s, $i, 2) eq '//') { my $e = index($s, "\n", $i); $i = $e < 0 ? $n : $e; next; }
    if (substr($s, $i, 2) eq '/*') {
      my $e = index($s, '*/', $i + 2);
      $e = $n - 2 if $e < 0;
      $line += (substr($s, $i, $e + 2 - $i) =~ tr/\n//);
      $i = $e + 2;
      next;
    }
    if ($c =~ /\w/) {
      my ($word) = substr($s, $i) =~ /^(\w+)/;
      if ($word =~ /^[0-9]/) {
        # A number, digit separators (1'000) included.
        my ($number) = substr($s, $i) =~ /^([\w.']+)/;
        $flush->();
        $i += length $number;
        next;
      }
      my $next = substr($s, $i + length $word, 1);
      if ($next eq '"' || $next eq "'") {
        if ($word =~ /^(u8|u|U|L)R?$/) {
          # Wide and UTF-8 literals have encodings of their own.
          $flush->();
          my ($end) = $literal_end->($i + length $word, $word =~ /R$/);
          $line += (substr($s, $i, $end - $i) =~ tr/\n//);
          $i = $end;
          next;
        }
        if ($word eq 'R') { $i += 1; $take_literal->(1); next; }
      }
      # A macro between adjacent literals keeps them one literal.
      $flush->() unless $word =~ /^[A-Z][A-Z0-9_]*$/ && @run;
      $i += length $word;
      next;
    }
    if ($c eq '"' || $c eq "'") { $take_literal->(0); next; }
    $flush->();
    $i++;
  }
  $flush->();
}
exit $bad;
PERL
)

# shellcheck disable=SC2086
mapfile -d '' files < <(find $folders -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
perl -e "$program" -- "${files[@]}" || {
  echo "text literals outside ASCII must go through the code-page-437 conversion: \"...\"_cp (desktop/cp437.h)"
  exit 1
}
echo "every text literal outside ASCII goes through the code-page-437 conversion"
