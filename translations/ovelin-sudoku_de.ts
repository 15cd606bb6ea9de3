<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DigitCellAccessible</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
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
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>eingetippt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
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
    <name>QObject</name>
    <message>
        <source>Ovelin Sudoku by Verodane</source>
        <translation>Ovelin Sudoku von Verodane</translation>
    </message>
</context>
<context>
    <name>StepCommands</name>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>&amp;Nächsten Schritt erklären</translation>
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
        <source>Ra&amp;te Puzzle</source>
        <translation>Rätsel &amp;bewerten</translation>
    </message>
    <message>
        <source>Explanation Pa&amp;nel</source>
        <translation>Erklärungs&amp;leiste</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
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
        <source>BUG+1</source>
        <translation>BUG+1</translation>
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
    <message>
        <source>In %1 only %2 is empty, so it takes the missing %3.</source>
        <translation>In %1 ist nur %2 leer, also kommt dort die fehlende %3 hin.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3.</source>
        <translation>In %1 passt die %2 nur in %3.</translation>
    </message>
    <message>
        <source>Only the %1 is left for %2: every other digit is already in its row, column or box.</source>
        <translation>Für %2 bleibt nur die %1: Jede andere Ziffer steht schon in ihrer Zeile, Spalte oder ihrem Block.</translation>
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
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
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
        <source>In %1 the %2 fits only in %3, so in %4 it fits only in %5.</source>
        <translation>In %1 passt die %2 nur in %3, also passt sie in %4 nur in %5.</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3, so the %4 fits only in %5.</source>
        <translation>In %1 passen die Ziffern %2 nur in die Zellen %3, also passt die %4 nur in %5.</translation>
    </message>
    <message>
        <source>Otherwise the cells %1 would form a deadly pattern of %2 and the puzzle would have two solutions</source>
        <translation>Sonst bildeten die Zellen %1 ein tödliches Muster aus %2 und das Rätsel hätte zwei Lösungen</translation>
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
        <translation>Bitte Geduld. Das kann einige Sekunden dauern !</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Herzlichen Glückwunsch !</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>Es gibt keine Lösung !</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>Eindeutige Lösung !</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>Eine von mehreren Lösungen !</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>Spielfeld in Ordnung !</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>Spielfeld ungültig !</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>Ungültig !</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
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
        <translation>Höchstzahl an Fenstern erreicht !</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Neues Spiel %1</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
</context>
</TS>
