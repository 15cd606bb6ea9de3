<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BatchCommands</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the puzzle has no solution</source>
        <translation>das Rätsel hat keine Lösung</translation>
    </message>
    <message>
        <source>no puzzle in the input</source>
        <translation>die Eingabe enthält kein Rätsel</translation>
    </message>
    <message>
        <source>not a candidate grid: %1</source>
        <translation>kein Kandidatengitter: %1</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the puzzle has more than one solution</source>
        <translation>das Rätsel hat mehr als eine Lösung</translation>
    </message>
    <message>
        <source>logic alone does not solve the puzzle</source>
        <translation>Logik allein löst das Rätsel nicht</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the candidates leave no solution</source>
        <translation>die Kandidaten lassen keine Lösung zu</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 lines done, %2 a second, %3 left</source>
        <translation>%1 Zeilen erledigt, %2 pro Sekunde, noch %3</translation>
    </message>
    <message>
        <source>%1 lines done, %2 a second</source>
        <translation>%1 Zeilen erledigt, %2 pro Sekunde</translation>
    </message>
</context>
<context>
    <name>CellName</name>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell, standing alone or inside sentences (&quot;the 5 in %1&quot;, &quot;at %1&quot;); it may carry its article.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>ChainExplanation</name>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 kann nicht %2 sein</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>If %1</source>
        <translation>Angenommen, %1</translation>
    </message>
    <message>
        <source>this loop holds both ways, so either %1, or %2; both ways %3.</source>
        <translation>diese Schleife gilt in beiden Richtungen, also entweder %1, oder %2; in beiden Fällen gilt: %3.</translation>
    </message>
    <message>
        <source>but also %1</source>
        <translation>aber auch: %1</translation>
    </message>
    <message>
        <source>a contradiction, so %1.</source>
        <translation>ein Widerspruch; daher gilt: %1.</translation>
    </message>
    <message>
        <source>%1 holds %2.</source>
        <translation>%1 enthält %2.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>In %1 the %2 goes in %3.</source>
        <translation>In %1 steht die %2 in %3.</translation>
    </message>
    <message>
        <source>if %1</source>
        <translation>angenommen, %1</translation>
    </message>
    <message>
        <source>If it is %1</source>
        <translation>Angenommen, sie ist %1</translation>
    </message>
    <message>
        <source>if it is %1</source>
        <translation>angenommen, sie ist %1</translation>
    </message>
    <message>
        <source>If in %1</source>
        <translation>Angenommen, sie steht in %1</translation>
    </message>
    <message>
        <source>if in %1</source>
        <translation>angenommen, sie steht in %1</translation>
    </message>
    <message>
        <source>either way %1.</source>
        <translation>in jedem Fall gilt: %1.</translation>
    </message>
    <message>
        <source>either way %1 (and likewise %2).</source>
        <translation>in jedem Fall gilt: %1 (ebenso %2).</translation>
    </message>
    <message>
        <source>then %1</source>
        <translation>dann gilt: %1</translation>
    </message>
    <message>
        <source>so %1</source>
        <translation>also gilt: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>same cell</source>
        <translation>gleiche Zelle</translation>
    </message>
    <message>
        <source>same row</source>
        <translation>gleiche Zeile</translation>
    </message>
    <message>
        <source>same column</source>
        <translation>gleiche Spalte</translation>
    </message>
    <message>
        <source>same box</source>
        <translation>gleicher Block</translation>
    </message>
    <message>
        <source>the other candidate of its cell</source>
        <translation>der andere Kandidat ihrer Zelle</translation>
    </message>
    <message>
        <source>the other place for %1 in %2</source>
        <translation>der andere Platz für die %1 in %2</translation>
    </message>
    <message>
        <source>its last candidate</source>
        <translation>ihr letzter Kandidat</translation>
    </message>
    <message>
        <source>the last place for %1 in %2</source>
        <translation>der letzte Platz für die %1 in %2</translation>
    </message>
    <message>
        <source>the %1 of %2 is confined next to it</source>
        <translation>die %1 von %2 liegt nur daneben</translation>
    </message>
    <message>
        <source>%1 there would lead to a contradiction</source>
        <translation>eine %1 dort führte zu einem Widerspruch</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 ist nicht %2</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 muss %2 sein</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mit „%1 --help“ erhalten Sie mehr Informationen.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>die Option „%1“ nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of puzzles</source>
        <translation>„%1“ ist keine Anzahl von Rätseln</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (easy, medium or hard)</source>
        <translation>unbekannte Stufe „%1“ (easy, medium oder hard)</translation>
    </message>
    <message>
        <source>unknown technique &apos;%1&apos;</source>
        <translation>unbekannte Technik „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>„%1“ und „%2“ können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;%2&apos;</source>
        <translation>„%1“ geht nur zusammen mit „%2“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a band of ratings (LOW-HIGH or LOW-, each from 1.0 to 12.0, for example 6.0-7.9 or 8.0-)</source>
        <translation>„%1“ ist kein Bewertungsbereich (VON-BIS oder VON-, jeweils von 1.0 bis 12.0, zum Beispiel 6.0-7.9 oder 8.0-)</translation>
    </message>
    <message>
        <source>unknown set of techniques &apos;%1&apos; (classic or extended)</source>
        <translation>unbekannter Satz von Techniken „%1“ (classic oder extended)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;--rate&apos; or &apos;--explain&apos;</source>
        <translation>„%1“ geht nur mit „--rate“ oder „--explain“</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [FILE]
Play Sudoku: new puzzles at three levels, each with one
solution, and a solver for puzzles you type in.
Without options the game opens its window.

The puzzle commands need no display. They read puzzles from
FILE, or from standard input without it or when it is -, one
per line: 81 characters row by row, a digit for a given, 0 or .
for an empty cell; what follows a tab is ignored.

  --solve [FILE]     print each puzzle&apos;s solution (the puzzle
                     itself when it has none), a tab and its
                     number of solutions: 0, 1 or many
  --generate N       print N new puzzles
  --level LEVEL      the level of --generate: easy (the
                     default), medium or hard
  --rating LOW-HIGH  instead of a level, puzzles rated from
                     LOW to HIGH (6.0-7.9), or LOW and up
                     (8.0-), on the Sudoku Explainer scale
  --max-tries N      with --rating, give up a puzzle after
                     rating N candidates (%2 by default)
  --rate [FILE]      print each puzzle, its rating and its
                     hardest technique, separated by tabs
  --pearl-diamond    with --rate, also print the pearl and
                     diamond ratings (EP and ED)
  --jobs N           the threads --solve, --rate and
                     --generate work on (by default one for
                     each core); the output is in the same
                     order whatever N
  --progress         show how far they have come on standard
                     error, as they do when it is a terminal
  --techniques SET   the techniques of --rate and --explain:
                     classic (the default), Sudoku
                     Explainer&apos;s, or extended, Sukaku
                     Explainer&apos;s default set
  --explain [FILE]   print the steps that solve the first
                     puzzle: technique, placements,
                     eliminations and why, separated by tabs;
                     the puzzle may also be a candidate grid
  --technique NAME   with --explain, print only the next step
                     of this technique (hidden-single,
                     x-wing, xy-chain, ...)
  -h, --help         show this help and exit
  --version          show the version and exit

Exit status: 0 when all went well, 1 when a puzzle could not
be answered or the output not written, 2 for a wrong command
line.
</source>
        <translation>Aufruf: %1 [OPTION]... [DATEI]
Sudoku spielen: neue Rätsel in drei Stufen, jedes mit genau einer
Lösung, und ein Löser für Rätsel, die Sie eintippen.
Ohne Optionen öffnet das Spiel sein Fenster.

Die Rätselbefehle brauchen keinen Bildschirm. Sie lesen Rätsel aus
DATEI, ohne sie oder bei - von der Standardeingabe, eines pro
Zeile: 81 Zeichen Reihe für Reihe, eine Ziffer für ein vorgegebenes
Feld, 0 oder . für ein leeres Feld; was nach einem Tabulator
folgt, wird übergangen.

  --solve [DATEI]    gibt die Lösung jedes Rätsels aus (das
                     Rätsel selbst, wenn es keine hat), einen
                     Tabulator und die Zahl seiner Lösungen:
                     0, 1 oder many
  --generate N       gibt N neue Rätsel aus
  --level STUFE      die Stufe von --generate: easy (die
                     Vorgabe), medium oder hard
  --rating VON-BIS   statt einer Stufe Rätsel mit einer Bewertung
                     von VON bis BIS (6.0-7.9) oder ab VON
                     (8.0-) auf der Skala von Sudoku Explainer
  --max-tries N      mit --rating ein Rätsel nach N bewerteten
                     Kandidaten aufgeben (Vorgabe %2)
  --rate [DATEI]     gibt jedes Rätsel, seine Bewertung und
                     seine schwierigste Technik aus, getrennt
                     durch Tabulatoren
  --pearl-diamond    mit --rate auch die Perlen- und
                     Diamantbewertung ausgeben (EP und ED)
  --jobs N           die Threads von --solve, --rate und
                     --generate (vorgegeben einer je Kern);
                     die Reihenfolge der Ausgabe hängt
                     nicht von N ab
  --progress         zeigt ihren Fortschritt auf der
                     Standardfehlerausgabe, wie sonst nur
                     auf einem Terminal
  --techniques SATZ  die Techniken von --rate und --explain:
                     classic (Vorgabe), die von Sudoku
                     Explainer, oder extended, der Standardsatz
                     von Sukaku Explainer
  --explain [DATEI]  gibt die Schritte aus, die das erste
                     Rätsel lösen: Technik, Platzierungen,
                     Streichungen und Begründung, getrennt
                     durch Tabulatoren; das Rätsel darf auch
                     ein Kandidatengitter sein
  --technique NAME   gibt mit --explain nur den nächsten Schritt
                     dieser Technik aus (hidden-single,
                     x-wing, xy-chain, ...)
  -h, --help         zeigt diese Hilfe und endet
  --version          zeigt die Version und endet

Rückgabewert: 0, wenn alles gut ging, 1, wenn ein Rätsel nicht
beantwortet oder die Ausgabe nicht geschrieben werden konnte,
2 bei einer falschen Befehlszeile.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of tries</source>
        <translation>„%1“ ist keine Anzahl von Versuchen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of jobs (1 to 1024)</source>
        <translation>„%1“ ist keine Anzahl von Threads (1 bis 1024)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;--solve&apos;, &apos;--rate&apos; or &apos;--generate&apos;</source>
        <translation>„%1“ geht nur mit „--solve“, „--rate“ oder „--generate“</translation>
    </message>
</context>
<context>
    <name>ConsoleText</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>DifficultyBand</name>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Tough</source>
        <translation>Knifflig</translation>
    </message>
    <message>
        <source>Diabolical</source>
        <translation>Teuflisch</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>%1 (up to %2)</source>
        <translation>%1 (bis %2)</translation>
    </message>
    <message>
        <source>%1 (%2 and up)</source>
        <translation>%1 (ab %2)</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <translation>%1 (%2–%3)</translation>
    </message>
</context>
<context>
    <name>DigitCellAccessible</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>given</source>
        <translation>vorgegeben</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>aufgedeckt</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>eingetippt</translation>
    </message>
    <message>
        <source>%1, candidates %2</source>
        <translation>%1, Kandidaten %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, notes %2</source>
        <translation>%1, Notizen %2</translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>The field &quot;%1&quot; is missing.</source>
        <translation>Das Feld „%1“ fehlt.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; has the wrong type.</source>
        <translation>Das Feld „%1“ hat den falschen Typ.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds %2, outside %3 to %4.</source>
        <translation>Das Feld „%1“ enthält %2, außerhalb von %3 bis %4.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds %2 cells instead of 81.</source>
        <translation>Das Feld „%1“ enthält %2 Zellen statt 81.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds &quot;%2&quot; at %3, not a digit from 0 to 9.</source>
        <translation>Das Feld „%1“ enthält „%2“ in %3, keine Ziffer von 0 bis 9.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds the unknown value &quot;%2&quot;.</source>
        <translation>Das Feld „%1“ enthält den unbekannten Wert „%2“.</translation>
    </message>
    <message>
        <source>The board does not match its cell at %1.</source>
        <translation>Das Spielfeld passt nicht zu seiner Zelle in %1.</translation>
    </message>
    <message>
        <source>The givens at %1 and at %2 clash.</source>
        <translation>Die Vorgaben in %1 und in %2 widersprechen sich.</translation>
    </message>
    <message>
        <source>The solution does not match the board at %1.</source>
        <translation>Die Lösung passt nicht zum Spielfeld in %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds binary data, not a game.</source>
        <translation>Die Datei enthält Binärdaten, kein Spiel.</translation>
    </message>
    <message>
        <source>The file is cut short.</source>
        <translation>Die Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The file is damaged at character %1.</source>
        <translation>Die Datei ist bei Zeichen %1 beschädigt.</translation>
    </message>
    <message>
        <source>The file holds no game.</source>
        <translation>Die Datei enthält kein Spiel.</translation>
    </message>
    <message>
        <source>The file is not a game of this program.</source>
        <translation>Die Datei ist kein Spiel dieses Programms.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the program (format %1); this version reads up to format %2.</source>
        <translation>Die Datei wurde von einer neueren Version des Programms geschrieben (Format %1); diese Version liest bis Format %2.</translation>
    </message>
    <message>
        <source>The solution does not solve the puzzle.</source>
        <translation>Die Lösung löst das Rätsel nicht.</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>The file is too large for a game or a puzzle.</source>
        <translation>Die Datei ist zu groß für ein Spiel oder ein Rätsel.</translation>
    </message>
    <message>
        <source>Games (*.%1)</source>
        <translation>Spiele (*.%1)</translation>
    </message>
    <message>
        <source>Puzzles as one line (*.%1)</source>
        <translation>Rätsel in einer Zeile (*.%1)</translation>
    </message>
    <message>
        <source>Puzzles as nine lines (*.%1)</source>
        <translation>Rätsel in neun Zeilen (*.%1)</translation>
    </message>
    <message>
        <source>Games and puzzles (*.%1 *.%2 *.%3)</source>
        <translation>Spiele und Rätsel (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file but a pipe, a device or a socket.</source>
        <translation>Es ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket.</translation>
    </message>
    <message>
        <source>The board has no givens, so there is no puzzle to save. Save it as a game instead.</source>
        <translation>Das Spielfeld hat keine vorgegebenen Ziffern, es gibt also kein Rätsel zu speichern. Speichern Sie es stattdessen als Spiel.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Resumed Game %1</source>
        <translation>Fortgesetztes Spiel %1</translation>
    </message>
    <message>
        <source>Resume Last Games</source>
        <translation>Letzte Spiele fortsetzen</translation>
    </message>
    <message>
        <source>These kept games could not be read. They have been moved aside and are not offered again:</source>
        <translation>Diese aufbewahrten Spiele konnten nicht gelesen werden. Sie wurden beiseitegelegt und werden nicht mehr angeboten:</translation>
    </message>
    <message numerus="yes">
        <source>Kept games waiting for a later run: %n</source>
        <translation>
            <numerusform>%n aufbewahrtes Spiel wartet auf einen späteren Start.</numerusform>
            <numerusform>%n aufbewahrte Spiele warten auf einen späteren Start.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepingCommands</name>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;Highlight Same Digits</source>
        <translation>&amp;Gleiche Ziffern hervorheben</translation>
    </message>
    <message>
        <source>&amp;Resume Last Games</source>
        <translation>&amp;Letzte Spiele fortsetzen</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
</context>
<context>
    <name>NewByDifficultyBox</name>
    <message>
        <source>New by Difficulty</source>
        <translation>Neu nach Schwierigkeit</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>&amp;Deal a puzzle rated:</source>
        <translation>Ein Rätsel &amp;geben mit der Bewertung:</translation>
    </message>
</context>
<context>
    <name>NewByDifficultyCommand</name>
    <message>
        <source>New by &amp;Difficulty…</source>
        <translation>Neu nach Schwierigkei&amp;t…</translation>
    </message>
    <message>
        <source>Looking for a puzzle: %1</source>
        <translation>Suche ein Rätsel: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New by Difficulty</source>
        <translation>Neu nach Schwierigkeit</translation>
    </message>
    <message>
        <source>Candidates tried: %1</source>
        <translation>Geprüfte Kandidaten: %1</translation>
    </message>
</context>
<context>
    <name>NoteCommands</name>
    <message>
        <source>N&amp;otes</source>
        <translation>N&amp;otizen</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidates</source>
        <translation>Kan&amp;didaten eintragen</translation>
    </message>
    <message>
        <source>C&amp;lear Notes</source>
        <translation>Notizen l&amp;öschen</translation>
    </message>
    <message>
        <source>Remo&amp;ve Notes When Placing</source>
        <translation>Notizen beim Setzen ent&amp;fernen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes mode</source>
        <translation>Notizmodus</translation>
    </message>
    <message>
        <source>Notes on: digits toggle notes</source>
        <translation>Notizen an: Ziffern setzen oder entfernen Notizen</translation>
    </message>
    <message>
        <source>Notes off</source>
        <translation>Notizen aus</translation>
    </message>
</context>
<context>
    <name>PuzzleExchange</name>
    <message>
        <source>It is not a puzzle of 81 cells, each a digit from 1 to 9, or 0 or . for an empty one (%1).</source>
        <translation>Das ist kein Rätsel aus 81 Feldern, jedes mit einer Ziffer von 1 bis 9 oder 0 oder . für ein leeres Feld (%1).</translation>
    </message>
    <message>
        <source>The given %1 at %2 clashes with another one.</source>
        <translation>Die vorgegebene %1 in %2 widerspricht einer anderen.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>Das Rätsel hat keine Lösung.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>Das Rätsel hat mehr als eine Lösung.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds binary data, not a puzzle.</source>
        <translation>Die Datei enthält Binärdaten, kein Rätsel.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ovelin Sudoku by Verodane</source>
        <translation>Ovelin Sudoku von Verodane</translation>
    </message>
</context>
<context>
    <name>RatedGeneration</name>
    <message>
        <source>puzzle %1 of %2: %3 candidates rated</source>
        <translation>Rätsel %1 von %2: %3 Kandidaten bewertet</translation>
    </message>
    <message>
        <source>no puzzle can be rated in this band: no step of any technique is rated there</source>
        <translation>kein Rätsel kann eine Bewertung in diesem Bereich haben: kein Schritt einer Technik wird so bewertet</translation>
    </message>
    <message>
        <source>no puzzle rated in the band among %1 candidates; --max-tries allows more</source>
        <translation>kein Rätsel im Bereich unter %1 Kandidaten; --max-tries erlaubt mehr</translation>
    </message>
</context>
<context>
    <name>ReadingErrors</name>
    <message>
        <source>something that is not text (%1)</source>
        <translation>etwas, das kein Text ist (%1)</translation>
    </message>
    <message>
        <source>a letter %1</source>
        <translation>ein Buchstabe %1</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>ein Tabulator</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>ein Zeilenumbruch</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>das Zeichen %1</translation>
    </message>
    <message>
        <source>line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>%1 at position %2</source>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <source>%1 in line %2, position %3</source>
        <translation>%1 in Zeile %2, Position %3</translation>
    </message>
    <message>
        <source>line has %1 characters, expected 81</source>
        <translation>die Zeile hat %1 Zeichen, erwartet 81</translation>
    </message>
    <message>
        <source>line %1 has %2 characters, expected 9</source>
        <translation>Zeile %1 hat %2 Zeichen, erwartet 9</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>keine Reihen</translation>
    </message>
    <message>
        <source>line %1: more than 9 rows</source>
        <translation>Zeile %1: mehr als 9 Reihen</translation>
    </message>
    <message>
        <source>%1 rows, expected 9</source>
        <translation>%1 Reihen, erwartet 9</translation>
    </message>
    <message>
        <source>no cells</source>
        <translation>keine Zellen</translation>
    </message>
    <message>
        <source>%1 cells, expected 81</source>
        <translation>%1 Zellen, erwartet 81</translation>
    </message>
    <message>
        <source>only %1 groups of candidates, 81 are needed</source>
        <translation>nur %1 Gruppen von Kandidaten, 81 werden gebraucht</translation>
    </message>
    <message>
        <source>more than 81 groups of candidates</source>
        <translation>mehr als 81 Gruppen von Kandidaten</translation>
    </message>
    <message>
        <source>the group at %1 has %2, not a digit 1 to 9</source>
        <translation>in der Gruppe bei %1 steht %2, keine Ziffer von 1 bis 9</translation>
    </message>
    <message>
        <source>the group at %1 repeats the digit %2</source>
        <translation>die Gruppe bei %1 wiederholt die Ziffer %2</translation>
    </message>
    <message>
        <source>the digit %1 is placed twice, at %2 and at %3</source>
        <translation>die Ziffer %1 steht zweimal, bei %2 und bei %3</translation>
    </message>
</context>
<context>
    <name>StatisticsBox</name>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Best times per level and band</source>
        <translation>Bestzeiten je Stufe und Schwierigkeit</translation>
    </message>
    <message>
        <source>Clear the best times of every level and band?</source>
        <translation>Die Bestzeiten aller Stufen und Schwierigkeiten löschen?</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>StepCommands</name>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>&amp;Nächsten Schritt erklären</translation>
    </message>
    <message>
        <source>Ra&amp;te Puzzle</source>
        <translation>Rätsel &amp;bewerten</translation>
    </message>
    <message>
        <source>Explanation Pa&amp;nel</source>
        <translation>Erklärungs&amp;leiste</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The board is complete: there is no next step.</source>
        <translation>Das Spielfeld ist voll: Es gibt keinen nächsten Schritt.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so no step follows from it.</source>
        <translation>Dieses Rätsel hat keine Lösung, also folgt daraus kein Schritt.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so logic alone cannot settle it.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung, also kann Logik allein es nicht entscheiden.</translation>
    </message>
    <message>
        <source>Logic finds no step from this board.</source>
        <translation>Die Logik findet von diesem Spielfeld aus keinen Schritt.</translation>
    </message>
    <message>
        <source>This puzzle is already solved: it needs no step.</source>
        <translation>Dieses Rätsel ist schon gelöst: Es braucht keinen Schritt.</translation>
    </message>
    <message>
        <source>This puzzle rates %1; its hardest technique is %2.</source>
        <translation>Dieses Rätsel hat die Bewertung %1; seine schwierigste Technik ist %2.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so it has no rating.</source>
        <translation>Dieses Rätsel hat keine Lösung, also keine Bewertung.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so it has no rating.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung, also keine Bewertung.</translation>
    </message>
    <message>
        <source>Logic alone does not solve this puzzle, so it has no rating.</source>
        <translation>Logik allein löst dieses Rätsel nicht, also hat es keine Bewertung.</translation>
    </message>
    <message>
        <source>The %1 in %2 is not the solution&apos;s digit: take it out before asking for the next step.</source>
        <translation>Die %1 in %2 ist nicht die Ziffer der Lösung: Entfernen Sie sie, bevor Sie nach dem nächsten Schritt fragen.</translation>
    </message>
    <message>
        <source>the %1 in %2</source>
        <translation>die %1 in %2</translation>
    </message>
    <message>
        <source>These digits are not the solution&apos;s: %1. Take them out before asking for the next step.</source>
        <translation>Diese Ziffern sind nicht die der Lösung: %1. Entfernen Sie sie, bevor Sie nach dem nächsten Schritt fragen.</translation>
    </message>
    <message>
        <source>&amp;Apply Step</source>
        <translation>Schritt &amp;anwenden</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Angewendet: %1</translation>
    </message>
    <message>
        <source>Apply Step</source>
        <translation>Schritt anwenden</translation>
    </message>
    <message>
        <source>Look at %1: %2</source>
        <translation>Sieh dir %1 an: %2</translation>
    </message>
    <message>
        <source>%1: look at the marked cells.</source>
        <translation>%1: sieh dir die markierten Zellen an.</translation>
    </message>
    <message>
        <source>Between Game and Explanation</source>
        <translation>Zwischen Spiel und Erklärung</translation>
    </message>
    <message>
        <source>E&amp;xtended Techniques</source>
        <translation>Erweiterte Te&amp;chniken</translation>
    </message>
    <message>
        <source>Rate and explain with Sukaku Explainer&apos;s patterns too: skyscrapers, kites and other strong-link chains, and WXYZ- to TUVWXYZ-wings</source>
        <translation>Auch mit den Mustern von Sukaku Explainer bewerten und erklären: Wolkenkratzer, Drachen und andere Ketten starker Verbindungen sowie WXYZ- bis TUVWXYZ-Wings</translation>
    </message>
    <message>
        <source>This puzzle rates %1 with the extended techniques; its hardest technique is %2.</source>
        <translation>Dieses Rätsel hat mit den erweiterten Techniken die Bewertung %1; seine schwierigste Technik ist %2.</translation>
    </message>
    <message>
        <source>Your notes rule out the %1 in %2, but the solution needs it there.</source>
        <translation>Ihre Notizen schließen die %1 in %2 aus, aber die Lösung braucht sie dort.</translation>
    </message>
    <message>
        <source>Your notes rule out digits the solution needs: %1.</source>
        <translation>Ihre Notizen schließen Ziffern aus, die die Lösung braucht: %1.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>In %1 only %2 is empty, so it takes the missing %3.</source>
        <translation>In %1 ist nur %2 leer, also kommt dort die fehlende %3 hin.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3.</source>
        <translation>In %1 passt die %2 nur in %3.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3, so in %4 it fits only in %5.</source>
        <translation>In %1 passt die %2 nur in %3, also passt sie in %4 nur in %5.</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3, so the %4 fits only in %5.</source>
        <translation>In %1 passen die Ziffern %2 nur in die Zellen %3, also passt die %4 nur in %5.</translation>
    </message>
    <message>
        <source>Every open cell but %1 has only two candidates, so it takes the %2: without it the puzzle would have two solutions.</source>
        <translation>Jede offene Zelle außer %1 hat nur zwei Kandidaten, also kommt dort die %2 hin: Ohne sie hätte das Rätsel zwei Lösungen.</translation>
    </message>
    <message>
        <source>A chain through %1 shows that %2.</source>
        <translation>Eine Kette über %1 zeigt: %2.</translation>
    </message>
    <message>
        <source>%1, so %2.</source>
        <translation>%1, daher gilt: %2.</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>Z%1S%2</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3</source>
        <translation>In %1 passt die %2 nur in %3</translation>
    </message>
    <message>
        <source>In %1 the cells %2 hold only the digits %3 between them</source>
        <translation>In %1 enthalten die Zellen %2 zusammen nur die Ziffern %3</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3</source>
        <translation>In %1 passen die Ziffern %2 nur in die Zellen %3</translation>
    </message>
    <message>
        <source>Whichever digit %1 takes, one of the cells %2 holds the %3</source>
        <translation>Welche Ziffer %1 auch erhält, eine der Zellen %2 enthält die %3</translation>
    </message>
    <message>
        <source>Otherwise the cells %1 would form a deadly pattern of %2 and the puzzle would have two solutions</source>
        <translation>Sonst bildeten die Zellen %1 ein tödliches Muster aus %2 und das Rätsel hätte zwei Lösungen</translation>
    </message>
    <message>
        <source>The cells %1 form a %2</source>
        <translation>Die Zellen %1 bilden das Muster %2</translation>
    </message>
    <message>
        <source>%1 takes the %2</source>
        <translation>%1 erhält die %2</translation>
    </message>
    <message>
        <source>the %1 is ruled out in %2</source>
        <translation>die %1 scheidet in %2 aus</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <translation>%1 kann %2 nicht enthalten</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>Blöcke %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Only the %1 is left for %2: every other digit is in its row, column or box, or has been ruled out there.</source>
        <translation>Für %2 bleibt nur die %1: jede andere Ziffer steht in ihrer Zeile, Spalte oder ihrem Block oder wurde dort ausgeschlossen.</translation>
    </message>
    <message>
        <source>a cell has only one digit left</source>
        <translation>einer Zelle bleibt nur eine Ziffer</translation>
    </message>
    <message>
        <source>a digit has only one place</source>
        <translation>eine Ziffer hat nur einen Platz</translation>
    </message>
    <message>
        <source>a digit is held where a line and a box cross</source>
        <translation>eine Ziffer sitzt, wo sich eine Linie und ein Block kreuzen</translation>
    </message>
    <message>
        <source>a few cells share a few digits</source>
        <translation>einige Zellen teilen sich einige Ziffern</translation>
    </message>
    <message>
        <source>a digit&apos;s places line up across several lines</source>
        <translation>die Plätze einer Ziffer liegen über mehrere Linien in einer Reihe</translation>
    </message>
    <message>
        <source>cells of two digits pinch a digit between them</source>
        <translation>Zellen mit zwei Ziffern nehmen eine Ziffer in die Zange</translation>
    </message>
    <message>
        <source>a pattern would give the puzzle a second solution</source>
        <translation>ein Muster gäbe dem Rätsel eine zweite Lösung</translation>
    </message>
    <message>
        <source>two cells that see each other cannot take every pair of digits</source>
        <translation>zwei Zellen, die sich sehen, können nicht jedes Ziffernpaar aufnehmen</translation>
    </message>
    <message>
        <source>a chain of consequences rules a digit out</source>
        <translation>eine Kette von Folgerungen schließt eine Ziffer aus</translation>
    </message>
    <message>
        <source>Whatever digits %1 take, they may not repeat one in a house they share nor take every candidate of a cell they all see (%2)</source>
        <translation>Welche Ziffern %1 auch annehmen: Sie dürfen keine Ziffer in einer gemeinsamen Zeile, Spalte oder einem gemeinsamen Block wiederholen und nicht alle Kandidaten einer Zelle belegen, die sie alle sehen (%2)</translation>
    </message>
    <message>
        <source>Without their extra candidates the cells %1 would leave every open cell two candidates and every digit two places in each house, a pattern that never has one solution</source>
        <translation>Ohne ihre überzähligen Kandidaten ließen die Zellen %1 jeder offenen Zelle zwei Kandidaten und jeder Ziffer zwei Plätze in jeder Zeile, Spalte und jedem Block, ein Muster, das nie genau eine Lösung hat</translation>
    </message>
    <message>
        <source>a digit&apos;s pairs of places link up end to end</source>
        <translation>die Platzpaare einer Ziffer schließen sich zu einer Kette zusammen</translation>
    </message>
    <message>
        <source>a cell of two digits and a few cells with one digit too many pinch a digit</source>
        <translation>ein Feld mit zwei Ziffern und einige Felder mit einer Ziffer zu viel nehmen eine Ziffer in die Zange</translation>
    </message>
    <message>
        <source>In each of %1 the %2 has two places, or two groups of places in a line, linked into a loop through %3: the %2 holds every other place around it</source>
        <translation>In jeder dieser Einheiten, %1, hat die %2 zwei Plätze oder zwei Gruppen von Plätzen in einer Linie, die über %3 zu einer Schleife verbunden sind: die %2 steht ringsum auf jedem zweiten Platz</translation>
    </message>
    <message>
        <source>In each of %1 the %2 has two places, or two groups of places in a line, linked end to end through %3: one end of the chain or the other holds the %2</source>
        <translation>In jeder dieser Einheiten, %1, hat die %2 zwei Plätze oder zwei Gruppen von Plätzen in einer Linie, die über %3 aneinandergereiht sind: das eine oder das andere Ende der Kette enthält die %2</translation>
    </message>
    <message>
        <source>The cells %1 hold only the digits %2, one more than there are cells, and %3 holds two of them: one is among the cells only where they see %3, so it is in %3 or among them but not both, which leaves the other in %3 or among them</source>
        <translation>Die Felder %1 enthalten nur die Ziffern %2, eine mehr als es Felder sind, und %3 enthält zwei davon: die eine steht unter diesen Feldern nur dort, wo sie %3 sehen, also steht sie in %3 oder unter ihnen, aber nicht in beiden, womit die andere in %3 oder unter ihnen steht</translation>
    </message>
</context>
<context>
    <name>StepMarks</name>
    <message>
        <source>marked</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>marked as the target</source>
        <translation>als Ziel markiert</translation>
    </message>
</context>
<context>
    <name>TAboutVelmora</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Product Name:   Ovelin Sudoku</source>
        <translation>Produktname:   Ovelin Sudoku</translation>
    </message>
    <message>
        <source>Copyright © Verodane</source>
        <translation>Copyright © Verodane</translation>
    </message>
    <message>
        <source>Comments:   Enjoy!</source>
        <translation>Kommentar:   Viel Spaß!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <translation>Version:   %1</translation>
    </message>
</context>
<context>
    <name>TSudokuChild</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Possibilities</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>Löser</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingeben</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Be patient. It can take several seconds !</source>
        <translation>Bitte Geduld. Das kann einige Sekunden dauern!</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>Es gibt keine Lösung!</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>Eindeutige Lösung!</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>Eine von mehreren Lösungen!</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>Spielfeld in Ordnung!</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>Spielfeld ungültig!</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>Ungültig!</translation>
    </message>
    <message>
        <source>Select level for a new game</source>
        <translation>Schwierigkeitsstufe für ein neues Spiel wählen</translation>
    </message>
    <message>
        <source>New Game|Start a new game</source>
        <translation>Neues Spiel|Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Help|Get extra numbers</source>
        <translation>Hilfe|Zusätzliche Zahlen aufdecken</translation>
    </message>
    <message>
        <source>Possibilities|Show all possibles numbers for each box at this moment</source>
        <translation>Möglichkeiten|Alle jetzt möglichen Zahlen jedes Feldes zeigen</translation>
    </message>
    <message>
        <source>Check|Check if my answers are correct</source>
        <translation>Prüfen|Prüfen, ob meine Antworten richtig sind</translation>
    </message>
    <message>
        <source>Solution|Show me the solution</source>
        <translation>Lösung|Mir die Lösung zeigen</translation>
    </message>
    <message>
        <source>Load and solve any Sudoku</source>
        <translation>Beliebiges Sudoku laden und lösen</translation>
    </message>
    <message>
        <source>Erase Bord|Erase board </source>
        <translation>Spielfeld löschen|Das Spielfeld löschen </translation>
    </message>
    <message>
        <source>Solve|Find a solution for loaded game</source>
        <translation>Lösen|Eine Lösung für das geladene Spiel finden</translation>
    </message>
    <message>
        <source>Enter|Enter data</source>
        <translation>Eingeben|Daten eingeben</translation>
    </message>
    <message>
        <source>Game Timer</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Fill In Candidates</source>
        <translation>Kandidaten eintragen</translation>
    </message>
    <message>
        <source>Clear Notes</source>
        <translation>Notizen löschen</translation>
    </message>
    <message numerus="yes">
        <source>Help revealed %n cells</source>
        <translation>
            <numerusform>Hilfe hat %n Zelle aufgedeckt</numerusform>
            <numerusform>Hilfe hat %n Zellen aufgedeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>Note %1 added</source>
        <translation>Notiz %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Note %1 removed</source>
        <translation>Notiz %1 entfernt</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 zeigt %2</translation>
    </message>
    <message>
        <source>%1 is empty again</source>
        <translation>%1 ist wieder leer</translation>
    </message>
    <message>
        <source>%1 has no notes</source>
        <translation>%1 hat keine Notizen</translation>
    </message>
    <message>
        <source>%1 has notes %2</source>
        <translation>%1 hat die Notizen %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cells changed</source>
        <translation>
            <numerusform>%n Zelle geändert</numerusform>
            <numerusform>%n Zellen geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>%1: a saved game</source>
        <translation>%1: ein gespeichertes Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%1: a puzzle with %n givens</source>
        <translation>
            <numerusform>%1: ein Rätsel mit %n Vorgabe</numerusform>
            <numerusform>%1: ein Rätsel mit %n Vorgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1: %n givens</source>
        <translation>
            <numerusform>Neues Spiel, %1: %n Vorgabe</numerusform>
            <numerusform>Neues Spiel, %1: %n Vorgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Help revealed no cell</source>
        <translation>Die Hilfe hat kein Feld aufgedeckt</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>1 digit confirmed</source>
        <translation>1 Ziffer bestätigt</translation>
    </message>
    <message numerus="yes">
        <source>%n digits confirmed</source>
        <translation>
            <numerusform>%n Ziffer bestätigt</numerusform>
            <numerusform>%n Ziffern bestätigt</numerusform>
        </translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <translation>Prüfen: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of yours not confirmed</source>
        <translation>
            <numerusform>%n Ihrer Ziffern nicht bestätigt</numerusform>
            <numerusform>%n Ihrer Ziffern nicht bestätigt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Time played: %2</source>
        <translation>%1 Gespielte Zeit: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Solution shown: 1 cell revealed.</source>
        <translation>Lösung gezeigt: 1 Zelle aufgedeckt.</translation>
    </message>
    <message numerus="yes">
        <source>Solution shown: %n cells revealed.</source>
        <translation>
            <numerusform>Lösung gezeigt: %n Zelle aufgedeckt.</numerusform>
            <numerusform>Lösung gezeigt: %n Zellen aufgedeckt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board erased: type a puzzle, then Enter</source>
        <translation>Spielfeld gelöscht: Rätsel eintippen, dann Eingeben</translation>
    </message>
    <message numerus="yes">
        <source>notes changed in %n cells</source>
        <translation>
            <numerusform>Notizen in %n Zelle geändert</numerusform>
            <numerusform>Notizen in %n Zellen geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a given</source>
        <translation>%1 ist vorgegeben</translation>
    </message>
    <message>
        <source>%1 was revealed</source>
        <translation>%1 wurde aufgedeckt</translation>
    </message>
    <message>
        <source>%1 is confirmed</source>
        <translation>%1 ist bestätigt</translation>
    </message>
</context>
<context>
    <name>TSudokuMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation>&amp;Alle anordnen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Max number of windows !</source>
        <translation>Höchstzahl an Fenstern erreicht!</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Neues Spiel %1</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Spiel ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Game As…</source>
        <translation>Spiel &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>Rätsel &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Rätsel &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened.
%2</source>
        <translation>„%1“ kann nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Spiel speichern unter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.
%2</source>
        <translation>„%1“ kann nicht geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Rätsel einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle.
%1</source>
        <translation>Die Zwischenablage enthält kein Rätsel.
%1</translation>
    </message>
    <message>
        <source>Time Played</source>
        <translation>Gespielte Zeit</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Gespielte Zeit: %1</translation>
    </message>
    <message>
        <source>Help: &amp;Get Extra Numbers</source>
        <translation>&amp;Hilfe: zusätzliche Ziffern holen</translation>
    </message>
    <message>
        <source>Poss&amp;ibilities</source>
        <translation>&amp;Möglichkeiten</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Sho&amp;w Solution</source>
        <translation>Lösung &amp;zeigen</translation>
    </message>
    <message>
        <source>%1: on</source>
        <translation>%1: an</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1: aus</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Hidden Single</source>
        <translation>Versteckter Einer</translation>
    </message>
    <message>
        <source>Direct Pointing</source>
        <translation>Direkte Ausrichtung im Block</translation>
    </message>
    <message>
        <source>Direct Claiming</source>
        <translation>Direkte Ausrichtung in der Linie</translation>
    </message>
    <message>
        <source>Direct Hidden Pair</source>
        <translation>Direktes verstecktes Paar</translation>
    </message>
    <message>
        <source>Naked Single</source>
        <translation>Nackter Einer</translation>
    </message>
    <message>
        <source>Direct Hidden Triple</source>
        <translation>Direktes verstecktes Tripel</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Ausrichtung im Block</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Ausrichtung in der Linie</translation>
    </message>
    <message>
        <source>Naked Pair</source>
        <translation>Nacktes Paar</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Hidden Pair</source>
        <translation>Verstecktes Paar</translation>
    </message>
    <message>
        <source>Naked Triple</source>
        <translation>Nacktes Tripel</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Schwertfisch</translation>
    </message>
    <message>
        <source>Hidden Triple</source>
        <translation>Verstecktes Tripel</translation>
    </message>
    <message>
        <source>Turbot Fish</source>
        <translation>Turbot-Fisch</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>Unique Rectangle</source>
        <translation>Eindeutiges Rechteck</translation>
    </message>
    <message>
        <source>Naked Quad</source>
        <translation>Nacktes Quadrupel</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Qualle</translation>
    </message>
    <message>
        <source>Hidden Quad</source>
        <translation>Verstecktes Quadrupel</translation>
    </message>
    <message>
        <source>Three Strong Links</source>
        <translation>Drei starke Verbindungen</translation>
    </message>
    <message>
        <source>WXYZ-Wing</source>
        <translation>WXYZ-Wing</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>BUG Type 2</source>
        <translation>BUG Typ 2</translation>
    </message>
    <message>
        <source>BUG Type 3</source>
        <translation>BUG Typ 3</translation>
    </message>
    <message>
        <source>BUG Type 4</source>
        <translation>BUG Typ 4</translation>
    </message>
    <message>
        <source>Four Strong Links</source>
        <translation>Vier starke Verbindungen</translation>
    </message>
    <message>
        <source>VWXYZ-Wing</source>
        <translation>VWXYZ-Wing</translation>
    </message>
    <message>
        <source>Aligned Pair Exclusion</source>
        <translation>Ausschluss ausgerichteter Paare</translation>
    </message>
    <message>
        <source>UVWXYZ-Wing</source>
        <translation>UVWXYZ-Wing</translation>
    </message>
    <message>
        <source>X-Cycle</source>
        <translation>X-Zyklus</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-Kette</translation>
    </message>
    <message>
        <source>Forcing Chain</source>
        <translation>Erzwingende Kette</translation>
    </message>
    <message>
        <source>TUVWXYZ-Wing</source>
        <translation>TUVWXYZ-Wing</translation>
    </message>
    <message>
        <source>Aligned Triplet Exclusion</source>
        <translation>Ausschluss ausgerichteter Tripel</translation>
    </message>
    <message>
        <source>Nishio</source>
        <translation>Nishio</translation>
    </message>
    <message>
        <source>Multiple Forcing Chain</source>
        <translation>Mehrfache erzwingende Kette</translation>
    </message>
    <message>
        <source>Dynamic Forcing Chain</source>
        <translation>Dynamische erzwingende Kette</translation>
    </message>
    <message>
        <source>Nested Forcing Chain</source>
        <translation>Verschachtelte erzwingende Kette</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
</TS>
