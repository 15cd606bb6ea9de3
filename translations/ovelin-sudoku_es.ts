<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BatchCommands</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the puzzle has no solution</source>
        <translation>el sudoku no tiene solución</translation>
    </message>
    <message>
        <source>no puzzle in the input</source>
        <translation>la entrada no contiene ningún sudoku</translation>
    </message>
    <message>
        <source>not a candidate grid: %1</source>
        <translation>no es una cuadrícula de candidatos: %1</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>no se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>the puzzle has more than one solution</source>
        <translation>el sudoku tiene más de una solución</translation>
    </message>
    <message>
        <source>logic alone does not solve the puzzle</source>
        <translation>la lógica sola no resuelve el sudoku</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>la línea tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the candidates leave no solution</source>
        <translation>los candidatos no dejan ninguna solución</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>no se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>%1 lines done, %2 a second, %3 left</source>
        <translation>%1 líneas hechas, %2 por segundo, faltan %3</translation>
    </message>
    <message>
        <source>%1 lines done, %2 a second</source>
        <translation>%1 líneas hechas, %2 por segundo</translation>
    </message>
</context>
<context>
    <name>CellName</name>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell, standing alone or inside sentences (&quot;the 5 in %1&quot;, &quot;at %1&quot;); it may carry its article.</extracomment>
        <translation>la fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>ChainExplanation</name>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 no puede ser %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>If %1</source>
        <translation>Si %1</translation>
    </message>
    <message>
        <source>this loop holds both ways, so either %1, or %2; both ways %3.</source>
        <translation>este bucle vale en ambos sentidos, así que o bien %1, o bien %2; en ambos casos %3.</translation>
    </message>
    <message>
        <source>but also %1</source>
        <translation>pero también %1</translation>
    </message>
    <message>
        <source>a contradiction, so %1.</source>
        <translation>una contradicción, así que %1.</translation>
    </message>
    <message>
        <source>%1 holds %2.</source>
        <translation>%1 contiene %2.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>In %1 the %2 goes in %3.</source>
        <translation>En %1, el %2 va en %3.</translation>
    </message>
    <message>
        <source>if %1</source>
        <translation>si %1</translation>
    </message>
    <message>
        <source>If it is %1</source>
        <translation>Si es %1</translation>
    </message>
    <message>
        <source>if it is %1</source>
        <translation>si es %1</translation>
    </message>
    <message>
        <source>If in %1</source>
        <translation>Si va en %1</translation>
    </message>
    <message>
        <source>if in %1</source>
        <translation>si va en %1</translation>
    </message>
    <message>
        <source>either way %1.</source>
        <translation>en cualquier caso %1.</translation>
    </message>
    <message>
        <source>either way %1 (and likewise %2).</source>
        <translation>en cualquier caso %1 (y del mismo modo %2).</translation>
    </message>
    <message>
        <source>then %1</source>
        <translation>entonces %1</translation>
    </message>
    <message>
        <source>so %1</source>
        <translation>así que %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>same cell</source>
        <translation>misma celda</translation>
    </message>
    <message>
        <source>same row</source>
        <translation>misma fila</translation>
    </message>
    <message>
        <source>same column</source>
        <translation>misma columna</translation>
    </message>
    <message>
        <source>same box</source>
        <translation>mismo bloque</translation>
    </message>
    <message>
        <source>the other candidate of its cell</source>
        <translation>el otro candidato de su celda</translation>
    </message>
    <message>
        <source>the other place for %1 in %2</source>
        <translation>el otro lugar del %1 en %2</translation>
    </message>
    <message>
        <source>its last candidate</source>
        <translation>su último candidato</translation>
    </message>
    <message>
        <source>the last place for %1 in %2</source>
        <translation>el último lugar del %1 en %2</translation>
    </message>
    <message>
        <source>the %1 of %2 is confined next to it</source>
        <translation>el %1 de %2 queda confinado junto a ella</translation>
    </message>
    <message>
        <source>%1 there would lead to a contradiction</source>
        <translation>un %1 ahí llevaría a una contradicción</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 no es %2</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 debe ser %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no admite ningún valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of puzzles</source>
        <translation>«%1» no es un número de sudokus</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (easy, medium or hard)</source>
        <translation>nivel desconocido «%1» (easy, medium o hard)</translation>
    </message>
    <message>
        <source>unknown technique &apos;%1&apos;</source>
        <translation>técnica desconocida «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>«%1» y «%2» no se pueden usar juntas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;%2&apos;</source>
        <translation>«%1» solo va con «%2»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a band of ratings (LOW-HIGH or LOW-, each from 1.0 to 12.0, for example 6.0-7.9 or 8.0-)</source>
        <translation>«%1» no es un intervalo de puntuaciones (MIN-MAX o MIN-, cada una de 1.0 a 12.0, por ejemplo 6.0-7.9 u 8.0-)</translation>
    </message>
    <message>
        <source>unknown set of techniques &apos;%1&apos; (classic or extended)</source>
        <translation>conjunto de técnicas desconocido «%1» (classic o extended)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;--rate&apos; or &apos;--explain&apos;</source>
        <translation>«%1» solo va con «--rate» o «--explain»</translation>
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
        <translation>Uso: %1 [OPCIÓN]... [FICHERO]
Juega al sudoku: sudokus nuevos en tres niveles, cada uno con
una sola solución, y un solucionador para los que usted teclee.
Sin opciones el juego abre su ventana.

Las órdenes de sudokus no necesitan pantalla. Leen los sudokus
de FICHERO, o de la entrada estándar si no se da o si es -, uno
por línea: 81 caracteres fila a fila, una cifra para cada casilla
dada, 0 o . para una casilla vacía; lo que sigue a un tabulador
se ignora.

  --solve [FICHERO]  escribe la solución de cada sudoku (el
                     propio sudoku si no tiene ninguna), un
                     tabulador y su número de soluciones:
                     0, 1 o many
  --generate N       escribe N sudokus nuevos
  --level NIVEL      el nivel de --generate: easy (por
                     omisión), medium o hard
  --rating MIN-MAX   en lugar de un nivel, sudokus puntuados de
                     MIN a MAX (6.0-7.9), o de MIN en adelante
                     (8.0-), en la escala de Sudoku Explainer
  --max-tries N      con --rating, abandona un sudoku tras
                     puntuar N candidatos (%2 por omisión)
  --rate [FICHERO]   escribe cada sudoku, su puntuación y su
                     técnica más difícil, separados por
                     tabuladores
  --pearl-diamond    con --rate, escribe también las
                     puntuaciones perla y diamante (EP y ED)
  --jobs N           los hilos de --solve, --rate y
                     --generate (por omisión uno por
                     núcleo); el orden de la salida no
                     depende de N
  --progress         muestra su avance en la salida de
                     errores, como cuando es un terminal
  --techniques CONJ  las técnicas de --rate y --explain:
                     classic (por defecto), las de Sudoku
                     Explainer, o extended, el conjunto por
                     defecto de Sukaku Explainer
  --explain [FICHERO]
                     escribe los pasos que resuelven el primer
                     sudoku: técnica, colocaciones,
                     eliminaciones y por qué, separados por
                     tabuladores; también puede ser una
                     cuadrícula de candidatos
  --technique NOMBRE con --explain, escribe solo el siguiente
                     paso de esta técnica (hidden-single,
                     x-wing, xy-chain, ...)
  -h, --help         muestra esta ayuda y termina
  --version          muestra la versión y termina

Estado de salida: 0 si todo fue bien, 1 si no se pudo responder
a un sudoku o escribir la salida, 2 si la línea de órdenes es
incorrecta.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of tries</source>
        <translation>«%1» no es un número de intentos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of jobs (1 to 1024)</source>
        <translation>«%1» no es un número de hilos (de 1 a 1024)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;--solve&apos;, &apos;--rate&apos; or &apos;--generate&apos;</source>
        <translation>«%1» solo va con «--solve», «--rate» o «--generate»</translation>
    </message>
</context>
<context>
    <name>ConsoleText</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
</context>
<context>
    <name>DifficultyBand</name>
    <message>
        <source>Moderate</source>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>Tough</source>
        <translation>Duro</translation>
    </message>
    <message>
        <source>Diabolical</source>
        <translation>Diabólico</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>%1 (up to %2)</source>
        <translation>%1 (hasta %2)</translation>
    </message>
    <message>
        <source>%1 (%2 and up)</source>
        <translation>%1 (%2 o más)</translation>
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
        <translation>vacía</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dada</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>revelada</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmada</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>escrita</translation>
    </message>
    <message>
        <source>%1, candidates %2</source>
        <translation>%1, candidatos %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, notes %2</source>
        <translation>%1, notas %2</translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>The field &quot;%1&quot; is missing.</source>
        <translation>Falta el campo «%1».</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; has the wrong type.</source>
        <translation>El campo «%1» tiene un tipo incorrecto.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds %2, outside %3 to %4.</source>
        <translation>El campo «%1» contiene %2, fuera del intervalo de %3 a %4.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds %2 cells instead of 81.</source>
        <translation>El campo «%1» contiene %2 casillas en lugar de 81.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds &quot;%2&quot; at %3, not a digit from 0 to 9.</source>
        <translation>El campo «%1» contiene «%2» en %3, que no es una cifra de 0 a 9.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds the unknown value &quot;%2&quot;.</source>
        <translation>El campo «%1» contiene el valor desconocido «%2».</translation>
    </message>
    <message>
        <source>The board does not match its cell at %1.</source>
        <translation>El tablero no coincide con su casilla en %1.</translation>
    </message>
    <message>
        <source>The givens at %1 and at %2 clash.</source>
        <translation>Las cifras dadas en %1 y en %2 chocan.</translation>
    </message>
    <message>
        <source>The solution does not match the board at %1.</source>
        <translation>La solución no coincide con el tablero en %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file holds binary data, not a game.</source>
        <translation>El archivo contiene datos binarios, no una partida.</translation>
    </message>
    <message>
        <source>The file is cut short.</source>
        <translation>El archivo está cortado.</translation>
    </message>
    <message>
        <source>The file is damaged at character %1.</source>
        <translation>El archivo está dañado en el carácter %1.</translation>
    </message>
    <message>
        <source>The file holds no game.</source>
        <translation>El archivo no contiene ninguna partida.</translation>
    </message>
    <message>
        <source>The file is not a game of this program.</source>
        <translation>El archivo no es una partida de este programa.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the program (format %1); this version reads up to format %2.</source>
        <translation>El archivo fue escrito por una versión más reciente del programa (formato %1); esta versión lee hasta el formato %2.</translation>
    </message>
    <message>
        <source>The solution does not solve the puzzle.</source>
        <translation>La solución no resuelve el sudoku.</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>The file is too large for a game or a puzzle.</source>
        <translation>El archivo es demasiado grande para una partida o un sudoku.</translation>
    </message>
    <message>
        <source>Games (*.%1)</source>
        <translation>Partidas (*.%1)</translation>
    </message>
    <message>
        <source>Puzzles as one line (*.%1)</source>
        <translation>Sudokus en una línea (*.%1)</translation>
    </message>
    <message>
        <source>Puzzles as nine lines (*.%1)</source>
        <translation>Sudokus en nueve líneas (*.%1)</translation>
    </message>
    <message>
        <source>Games and puzzles (*.%1 *.%2 *.%3)</source>
        <translation>Partidas y sudokus (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file but a pipe, a device or a socket.</source>
        <translation>No es un archivo normal sino una tubería, un dispositivo o un socket.</translation>
    </message>
    <message>
        <source>The board has no givens, so there is no puzzle to save. Save it as a game instead.</source>
        <translation>El tablero no tiene cifras dadas, así que no hay ningún sudoku que guardar. Guárdelo como partida.</translation>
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
        <translation>Partida reanudada %1</translation>
    </message>
    <message>
        <source>Resume Last Games</source>
        <translation>Reanudar últimas partidas</translation>
    </message>
    <message>
        <source>These kept games could not be read. They have been moved aside and are not offered again:</source>
        <translation>No se han podido leer estas partidas guardadas. Se han apartado y no se volverán a ofrecer:</translation>
    </message>
    <message numerus="yes">
        <source>Kept games waiting for a later run: %n</source>
        <translation>
            <numerusform>%n partida guardada espera a una próxima ejecución.</numerusform>
            <numerusform>%n partidas guardadas esperan a una próxima ejecución.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepingCommands</name>
    <message>
        <source>&amp;Statistics...</source>
        <translation>Es&amp;tadísticas...</translation>
    </message>
    <message>
        <source>&amp;Highlight Same Digits</source>
        <translation>&amp;Resaltar cifras iguales</translation>
    </message>
    <message>
        <source>&amp;Resume Last Games</source>
        <translation>&amp;Reanudar últimas partidas</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
</context>
<context>
    <name>NewByDifficultyBox</name>
    <message>
        <source>New by Difficulty</source>
        <translation>Nueva partida por dificultad</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>&amp;Deal a puzzle rated:</source>
        <translation>&amp;Dar un sudoku con puntuación:</translation>
    </message>
</context>
<context>
    <name>NewByDifficultyCommand</name>
    <message>
        <source>New by &amp;Difficulty…</source>
        <translation>Nueva partida por di&amp;ficultad…</translation>
    </message>
    <message>
        <source>Looking for a puzzle: %1</source>
        <translation>Buscando un sudoku: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New by Difficulty</source>
        <translation>Nueva partida por dificultad</translation>
    </message>
    <message>
        <source>Candidates tried: %1</source>
        <translation>Candidatos probados: %1</translation>
    </message>
</context>
<context>
    <name>NoteCommands</name>
    <message>
        <source>N&amp;otes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidates</source>
        <translation>Rellenar cand&amp;idatos</translation>
    </message>
    <message>
        <source>C&amp;lear Notes</source>
        <translation>Borrar n&amp;otas</translation>
    </message>
    <message>
        <source>Remo&amp;ve Notes When Placing</source>
        <translation>&amp;Quitar notas al colocar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes mode</source>
        <translation>Modo de notas</translation>
    </message>
    <message>
        <source>Notes on: digits toggle notes</source>
        <translation>Notas activadas: las cifras ponen o quitan notas</translation>
    </message>
    <message>
        <source>Notes off</source>
        <translation>Notas desactivadas</translation>
    </message>
</context>
<context>
    <name>PuzzleExchange</name>
    <message>
        <source>It is not a puzzle of 81 cells, each a digit from 1 to 9, or 0 or . for an empty one (%1).</source>
        <translation>No es un sudoku de 81 casillas, cada una con una cifra del 1 al 9, o 0 o . si está vacía (%1).</translation>
    </message>
    <message>
        <source>The given %1 at %2 clashes with another one.</source>
        <translation>La cifra dada %1 en %2 choca con otra.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>El sudoku no tiene solución.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>El sudoku tiene más de una solución.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file holds binary data, not a puzzle.</source>
        <translation>El archivo contiene datos binarios, no un sudoku.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>El portapapeles no contiene texto.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ovelin Sudoku by Verodane</source>
        <translation>Ovelin Sudoku de Verodane</translation>
    </message>
</context>
<context>
    <name>RatedGeneration</name>
    <message>
        <source>puzzle %1 of %2: %3 candidates rated</source>
        <translation>sudoku %1 de %2: %3 candidatos puntuados</translation>
    </message>
    <message>
        <source>no puzzle can be rated in this band: no step of any technique is rated there</source>
        <translation>ningún sudoku puede tener una puntuación en esta franja: ningún paso de ninguna técnica se puntúa así</translation>
    </message>
    <message>
        <source>no puzzle rated in the band among %1 candidates; --max-tries allows more</source>
        <translation>ningún sudoku puntuado en la franja entre %1 candidatos; --max-tries permite más</translation>
    </message>
</context>
<context>
    <name>ReadingErrors</name>
    <message>
        <source>something that is not text (%1)</source>
        <translation>algo que no es texto (%1)</translation>
    </message>
    <message>
        <source>a letter %1</source>
        <translation>una letra %1</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un carácter de control</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>el carácter %1</translation>
    </message>
    <message>
        <source>line is empty</source>
        <translation>la línea está vacía</translation>
    </message>
    <message>
        <source>%1 at position %2</source>
        <translation>%1 en la posición %2</translation>
    </message>
    <message>
        <source>%1 in line %2, position %3</source>
        <translation>%1 en la línea %2, posición %3</translation>
    </message>
    <message>
        <source>line has %1 characters, expected 81</source>
        <translation>la línea tiene %1 caracteres, se esperaban 81</translation>
    </message>
    <message>
        <source>line %1 has %2 characters, expected 9</source>
        <translation>la línea %1 tiene %2 caracteres, se esperaban 9</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>ninguna fila</translation>
    </message>
    <message>
        <source>line %1: more than 9 rows</source>
        <translation>línea %1: más de 9 filas</translation>
    </message>
    <message>
        <source>%1 rows, expected 9</source>
        <translation>%1 filas, se esperaban 9</translation>
    </message>
    <message>
        <source>no cells</source>
        <translation>ninguna casilla</translation>
    </message>
    <message>
        <source>%1 cells, expected 81</source>
        <translation>%1 casillas, se esperaban 81</translation>
    </message>
    <message>
        <source>only %1 groups of candidates, 81 are needed</source>
        <translation>solo %1 grupos de candidatos, se necesitan 81</translation>
    </message>
    <message>
        <source>more than 81 groups of candidates</source>
        <translation>más de 81 grupos de candidatos</translation>
    </message>
    <message>
        <source>the group at %1 has %2, not a digit 1 to 9</source>
        <translation>el grupo de %1 tiene %2, no una cifra del 1 al 9</translation>
    </message>
    <message>
        <source>the group at %1 repeats the digit %2</source>
        <translation>el grupo de %1 repite la cifra %2</translation>
    </message>
    <message>
        <source>the digit %1 is placed twice, at %2 and at %3</source>
        <translation>la cifra %1 está colocada dos veces, en %2 y en %3</translation>
    </message>
</context>
<context>
    <name>StatisticsBox</name>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Best times per level and band</source>
        <translation>Mejores tiempos por nivel y por dificultad</translation>
    </message>
    <message>
        <source>Clear the best times of every level and band?</source>
        <translation>¿Borrar los mejores tiempos de todos los niveles y dificultades?</translation>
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
        <translation>&amp;Explicar el siguiente paso</translation>
    </message>
    <message>
        <source>Ra&amp;te Puzzle</source>
        <translation>&amp;Valorar el sudoku</translation>
    </message>
    <message>
        <source>Explanation Pa&amp;nel</source>
        <translation>Panel de e&amp;xplicación</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The board is complete: there is no next step.</source>
        <translation>El tablero está completo: no hay siguiente paso.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so no step follows from it.</source>
        <translation>Este sudoku no tiene solución, así que no se deduce ningún paso.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so logic alone cannot settle it.</source>
        <translation>Este sudoku tiene más de una solución, así que la lógica sola no puede resolverlo.</translation>
    </message>
    <message>
        <source>Logic finds no step from this board.</source>
        <translation>La lógica no encuentra ningún paso desde este tablero.</translation>
    </message>
    <message>
        <source>This puzzle is already solved: it needs no step.</source>
        <translation>Este sudoku ya está resuelto: no necesita ningún paso.</translation>
    </message>
    <message>
        <source>This puzzle rates %1; its hardest technique is %2.</source>
        <translation>Este sudoku tiene una dificultad de %1; su técnica más difícil es %2.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so it has no rating.</source>
        <translation>Este sudoku no tiene solución, así que no tiene dificultad.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so it has no rating.</source>
        <translation>Este sudoku tiene más de una solución, así que no tiene dificultad.</translation>
    </message>
    <message>
        <source>Logic alone does not solve this puzzle, so it has no rating.</source>
        <translation>La lógica sola no resuelve este sudoku, así que no tiene dificultad.</translation>
    </message>
    <message>
        <source>The %1 in %2 is not the solution&apos;s digit: take it out before asking for the next step.</source>
        <translation>El %1 de %2 no es la cifra de la solución: quítalo antes de pedir el siguiente paso.</translation>
    </message>
    <message>
        <source>the %1 in %2</source>
        <translation>el %1 de %2</translation>
    </message>
    <message>
        <source>These digits are not the solution&apos;s: %1. Take them out before asking for the next step.</source>
        <translation>Estas cifras no son las de la solución: %1. Quítalas antes de pedir el siguiente paso.</translation>
    </message>
    <message>
        <source>&amp;Apply Step</source>
        <translation>&amp;Aplicar paso</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Aplicado: %1</translation>
    </message>
    <message>
        <source>Apply Step</source>
        <translation>Aplicar paso</translation>
    </message>
    <message>
        <source>Look at %1: %2</source>
        <translation>Mira %1: %2</translation>
    </message>
    <message>
        <source>%1: look at the marked cells.</source>
        <translation>%1: mira las casillas marcadas.</translation>
    </message>
    <message>
        <source>Between Game and Explanation</source>
        <translation>Entre el juego y la explicación</translation>
    </message>
    <message>
        <source>E&amp;xtended Techniques</source>
        <translation>Técnicas a&amp;mpliadas</translation>
    </message>
    <message>
        <source>Rate and explain with Sukaku Explainer&apos;s patterns too: skyscrapers, kites and other strong-link chains, and WXYZ- to TUVWXYZ-wings</source>
        <translation>Valorar y explicar también con los patrones de Sukaku Explainer: rascacielos, cometas y otras cadenas de enlaces fuertes, y alas WXYZ a TUVWXYZ</translation>
    </message>
    <message>
        <source>This puzzle rates %1 with the extended techniques; its hardest technique is %2.</source>
        <translation>Este sudoku tiene una dificultad de %1 con las técnicas ampliadas; su técnica más difícil es %2.</translation>
    </message>
    <message>
        <source>Your notes rule out the %1 in %2, but the solution needs it there.</source>
        <translation>Tus notas descartan el %1 de %2, pero la solución lo necesita ahí.</translation>
    </message>
    <message>
        <source>Your notes rule out digits the solution needs: %1.</source>
        <translation>Tus notas descartan cifras que la solución necesita: %1.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>In %1 only %2 is empty, so it takes the missing %3.</source>
        <translation>En %1 solo está vacía %2, así que lleva el %3 que falta.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3.</source>
        <translation>En %1, el %2 solo cabe en %3.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3, so in %4 it fits only in %5.</source>
        <translation>En %1, el %2 solo cabe en %3, así que en %4 solo cabe en %5.</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3, so the %4 fits only in %5.</source>
        <translation>En %1, las cifras %2 solo caben en las casillas %3, así que el %4 solo cabe en %5.</translation>
    </message>
    <message>
        <source>Every open cell but %1 has only two candidates, so it takes the %2: without it the puzzle would have two solutions.</source>
        <translation>Todas las casillas libres salvo %1 tienen solo dos candidatos, así que lleva el %2: sin él, el sudoku tendría dos soluciones.</translation>
    </message>
    <message>
        <source>A chain through %1 shows that %2.</source>
        <translation>Una cadena por %1 muestra que %2.</translation>
    </message>
    <message>
        <source>%1, so %2.</source>
        <translation>%1, así que %2.</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>f%1c%2</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3</source>
        <translation>En %1, el %2 solo cabe en %3</translation>
    </message>
    <message>
        <source>In %1 the cells %2 hold only the digits %3 between them</source>
        <translation>En %1, las casillas %2 solo admiten entre ellas las cifras %3</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3</source>
        <translation>En %1, las cifras %2 solo caben en las casillas %3</translation>
    </message>
    <message>
        <source>Whichever digit %1 takes, one of the cells %2 holds the %3</source>
        <translation>Tome %1 la cifra que tome, una de las casillas %2 lleva el %3</translation>
    </message>
    <message>
        <source>Otherwise the cells %1 would form a deadly pattern of %2 and the puzzle would have two solutions</source>
        <translation>Si no, las casillas %1 formarían un patrón mortal de %2 y el sudoku tendría dos soluciones</translation>
    </message>
    <message>
        <source>The cells %1 form a %2</source>
        <translation>Las casillas %1 forman un patrón %2</translation>
    </message>
    <message>
        <source>%1 takes the %2</source>
        <translation>%1 lleva el %2</translation>
    </message>
    <message>
        <source>the %1 is ruled out in %2</source>
        <translation>el %1 queda descartado en %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <translation>%1 no puede llevar %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>el bloque %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>las filas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>las columnas %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>los bloques %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Only the %1 is left for %2: every other digit is in its row, column or box, or has been ruled out there.</source>
        <translation>Solo queda el %1 para %2: cada una de las demás cifras está en su fila, columna o caja, o ya se ha descartado ahí.</translation>
    </message>
    <message>
        <source>a cell has only one digit left</source>
        <translation>a una casilla solo le queda una cifra</translation>
    </message>
    <message>
        <source>a digit has only one place</source>
        <translation>una cifra solo tiene un sitio</translation>
    </message>
    <message>
        <source>a digit is held where a line and a box cross</source>
        <translation>una cifra queda donde se cruzan una línea y una caja</translation>
    </message>
    <message>
        <source>a few cells share a few digits</source>
        <translation>unas pocas casillas comparten unas pocas cifras</translation>
    </message>
    <message>
        <source>a digit&apos;s places line up across several lines</source>
        <translation>los sitios de una cifra se alinean en varias líneas</translation>
    </message>
    <message>
        <source>cells of two digits pinch a digit between them</source>
        <translation>casillas de dos cifras atrapan una cifra entre ellas</translation>
    </message>
    <message>
        <source>a pattern would give the puzzle a second solution</source>
        <translation>un patrón daría al sudoku una segunda solución</translation>
    </message>
    <message>
        <source>two cells that see each other cannot take every pair of digits</source>
        <translation>dos casillas que se ven no pueden tomar cualquier par de cifras</translation>
    </message>
    <message>
        <source>a chain of consequences rules a digit out</source>
        <translation>una cadena de consecuencias descarta una cifra</translation>
    </message>
    <message>
        <source>Whatever digits %1 take, they may not repeat one in a house they share nor take every candidate of a cell they all see (%2)</source>
        <translation>Tomen los dígitos que tomen %1, no pueden repetir uno en una fila, columna o bloque que compartan ni ocupar todos los candidatos de una casilla que todas ven (%2)</translation>
    </message>
    <message>
        <source>Without their extra candidates the cells %1 would leave every open cell two candidates and every digit two places in each house, a pattern that never has one solution</source>
        <translation>Sin sus candidatos de más, las casillas %1 dejarían a cada casilla libre dos candidatos y a cada dígito dos lugares en cada fila, columna y bloque, un patrón que nunca tiene una sola solución</translation>
    </message>
    <message>
        <source>a digit&apos;s pairs of places link up end to end</source>
        <translation>los pares de posiciones de una cifra se enlazan uno tras otro</translation>
    </message>
    <message>
        <source>a cell of two digits and a few cells with one digit too many pinch a digit</source>
        <translation>una casilla de dos cifras y unas casillas con una cifra de más atrapan una cifra entre ellas</translation>
    </message>
    <message>
        <source>In each of %1 the %2 has two places, or two groups of places in a line, linked into a loop through %3: the %2 holds every other place around it</source>
        <translation>En cada una de estas unidades, %1, el %2 tiene dos posiciones, o dos grupos de posiciones alineadas, enlazadas en un bucle a través de %3: el %2 ocupa una posición de cada dos a lo largo del bucle</translation>
    </message>
    <message>
        <source>In each of %1 the %2 has two places, or two groups of places in a line, linked end to end through %3: one end of the chain or the other holds the %2</source>
        <translation>En cada una de estas unidades, %1, el %2 tiene dos posiciones, o dos grupos de posiciones alineadas, enlazadas una tras otra a través de %3: uno u otro extremo de la cadena contiene el %2</translation>
    </message>
    <message>
        <source>The cells %1 hold only the digits %2, one more than there are cells, and %3 holds two of them: one is among the cells only where they see %3, so it is in %3 or among them but not both, which leaves the other in %3 or among them</source>
        <translation>Las casillas %1 solo contienen las cifras %2, una más que casillas, y %3 contiene dos de ellas: una está entre esas casillas solo donde ven %3, así que está en %3 o entre ellas pero no en ambas, lo que deja la otra en %3 o entre ellas</translation>
    </message>
</context>
<context>
    <name>StepMarks</name>
    <message>
        <source>marked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>marked as the target</source>
        <translation>marcada como objetivo</translation>
    </message>
</context>
<context>
    <name>TAboutVelmora</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Product Name:   Ovelin Sudoku</source>
        <translation>Nombre del producto:   Ovelin Sudoku</translation>
    </message>
    <message>
        <source>Copyright © Verodane</source>
        <translation>Copyright © Verodane</translation>
    </message>
    <message>
        <source>Comments:   Enjoy!</source>
        <translation>Comentarios:   ¡Disfruta!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <translation>Versión:   %1</translation>
    </message>
</context>
<context>
    <name>TSudokuChild</name>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Possibilities</source>
        <translation>Posibilidades</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>Solucionador</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Introducir</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Be patient. It can take several seconds !</source>
        <translation>Ten paciencia. ¡Puede tardar varios segundos!</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>¡No hay solución!</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>¡Solución única!</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>¡Una de muchas soluciones!</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>¡Tablero correcto!</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>¡Tablero no válido!</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>¡No válido!</translation>
    </message>
    <message>
        <source>Select level for a new game</source>
        <translation>Elige el nivel de la nueva partida</translation>
    </message>
    <message>
        <source>New Game|Start a new game</source>
        <translation>Nueva partida|Empezar una nueva partida</translation>
    </message>
    <message>
        <source>Help|Get extra numbers</source>
        <translation>Ayuda|Obtener más números</translation>
    </message>
    <message>
        <source>Possibilities|Show all possibles numbers for each box at this moment</source>
        <translation>Posibilidades|Mostrar todos los números posibles de cada casilla en este momento</translation>
    </message>
    <message>
        <source>Check|Check if my answers are correct</source>
        <translation>Comprobar|Comprobar si mis respuestas son correctas</translation>
    </message>
    <message>
        <source>Solution|Show me the solution</source>
        <translation>Solución|Mostrarme la solución</translation>
    </message>
    <message>
        <source>Load and solve any Sudoku</source>
        <translation>Carga y resuelve cualquier sudoku</translation>
    </message>
    <message>
        <source>Erase Bord|Erase board </source>
        <translation>Borrar tablero|Borrar el tablero </translation>
    </message>
    <message>
        <source>Solve|Find a solution for loaded game</source>
        <translation>Resolver|Buscar una solución para la partida cargada</translation>
    </message>
    <message>
        <source>Enter|Enter data</source>
        <translation>Introducir|Introducir los datos</translation>
    </message>
    <message>
        <source>Game Timer</source>
        <translation>Reloj de la partida</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Fill In Candidates</source>
        <translation>Rellenar candidatos</translation>
    </message>
    <message>
        <source>Clear Notes</source>
        <translation>Borrar notas</translation>
    </message>
    <message numerus="yes">
        <source>Help revealed %n cells</source>
        <translation>
            <numerusform>Ayuda reveló %n casilla</numerusform>
            <numerusform>Ayuda reveló %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>Note %1 added</source>
        <translation>Nota %1 añadida</translation>
    </message>
    <message>
        <source>Note %1 removed</source>
        <translation>Nota %1 quitada</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 muestra %2</translation>
    </message>
    <message>
        <source>%1 is empty again</source>
        <translation>%1 vuelve a estar vacía</translation>
    </message>
    <message>
        <source>%1 has no notes</source>
        <translation>%1 no tiene notas</translation>
    </message>
    <message>
        <source>%1 has notes %2</source>
        <translation>%1 tiene las notas %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cells changed</source>
        <translation>
            <numerusform>%n casilla cambió</numerusform>
            <numerusform>%n casillas cambiaron</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>%1: a saved game</source>
        <translation>%1: una partida guardada</translation>
    </message>
    <message numerus="yes">
        <source>%1: a puzzle with %n givens</source>
        <translation>
            <numerusform>%1: un sudoku con %n casilla dada</numerusform>
            <numerusform>%1: un sudoku con %n casillas dadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1: %n givens</source>
        <translation>
            <numerusform>Nueva partida, %1: %n casilla dada</numerusform>
            <numerusform>Nueva partida, %1: %n casillas dadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Help revealed no cell</source>
        <translation>La ayuda no reveló ninguna casilla</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>1 digit confirmed</source>
        <translation>1 cifra confirmada</translation>
    </message>
    <message numerus="yes">
        <source>%n digits confirmed</source>
        <translation>
            <numerusform>%n cifra confirmada</numerusform>
            <numerusform>%n cifras confirmadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <translation>Comprobar: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of yours not confirmed</source>
        <translation>
            <numerusform>%n de las suyas sin confirmar</numerusform>
            <numerusform>%n de las suyas sin confirmar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Time played: %2</source>
        <translation>%1 Tiempo jugado: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Solution shown: 1 cell revealed.</source>
        <translation>Solución mostrada: 1 casilla revelada.</translation>
    </message>
    <message numerus="yes">
        <source>Solution shown: %n cells revealed.</source>
        <translation>
            <numerusform>Solución mostrada: %n casilla revelada.</numerusform>
            <numerusform>Solución mostrada: %n casillas reveladas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board erased: type a puzzle, then Enter</source>
        <translation>Tablero borrado: escriba un sudoku y luego Introducir</translation>
    </message>
    <message numerus="yes">
        <source>notes changed in %n cells</source>
        <translation>
            <numerusform>notas cambiadas en %n casilla</numerusform>
            <numerusform>notas cambiadas en %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a given</source>
        <translation>%1 es una casilla dada</translation>
    </message>
    <message>
        <source>%1 was revealed</source>
        <translation>%1 fue revelada</translation>
    </message>
    <message>
        <source>%1 is confirmed</source>
        <translation>%1 está confirmada</translation>
    </message>
</context>
<context>
    <name>TSudokuMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation>&amp;Organizar todo</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Max number of windows !</source>
        <translation>¡Número máximo de ventanas!</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Nueva partida %1</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>&amp;Abrir partida…</translation>
    </message>
    <message>
        <source>&amp;Save Game As…</source>
        <translation>&amp;Guardar partida como…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>&amp;Copiar sudoku</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>&amp;Pegar sudoku</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened.
%2</source>
        <translation>No se puede abrir «%1».
%2</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Guardar partida como</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.
%2</source>
        <translation>No se puede escribir «%1».
%2</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Pegar sudoku</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle.
%1</source>
        <translation>El portapapeles no contiene ningún sudoku.
%1</translation>
    </message>
    <message>
        <source>Time Played</source>
        <translation>Tiempo jugado</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Tiempo jugado: %1</translation>
    </message>
    <message>
        <source>Help: &amp;Get Extra Numbers</source>
        <translation>Ay&amp;uda: obtener más números</translation>
    </message>
    <message>
        <source>Poss&amp;ibilities</source>
        <translation>Po&amp;sibilidades</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>Compro&amp;bar</translation>
    </message>
    <message>
        <source>Sho&amp;w Solution</source>
        <translation>Mostrar so&amp;lución</translation>
    </message>
    <message>
        <source>%1: on</source>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1: desactivado</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardada como %1</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Full House</source>
        <translation>Última casilla</translation>
    </message>
    <message>
        <source>Hidden Single</source>
        <translation>Único oculto</translation>
    </message>
    <message>
        <source>Direct Pointing</source>
        <translation>Apuntado directo</translation>
    </message>
    <message>
        <source>Direct Claiming</source>
        <translation>Reclamo directo</translation>
    </message>
    <message>
        <source>Direct Hidden Pair</source>
        <translation>Par oculto directo</translation>
    </message>
    <message>
        <source>Naked Single</source>
        <translation>Único desnudo</translation>
    </message>
    <message>
        <source>Direct Hidden Triple</source>
        <translation>Trío oculto directo</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Apuntado</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Reclamo</translation>
    </message>
    <message>
        <source>Naked Pair</source>
        <translation>Par desnudo</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Hidden Pair</source>
        <translation>Par oculto</translation>
    </message>
    <message>
        <source>Naked Triple</source>
        <translation>Trío desnudo</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Pez espada</translation>
    </message>
    <message>
        <source>Hidden Triple</source>
        <translation>Trío oculto</translation>
    </message>
    <message>
        <source>Turbot Fish</source>
        <translation>Pez rodaballo</translation>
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
        <translation>Rectángulo único</translation>
    </message>
    <message>
        <source>Naked Quad</source>
        <translation>Cuarteto desnudo</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Medusa</translation>
    </message>
    <message>
        <source>Hidden Quad</source>
        <translation>Cuarteto oculto</translation>
    </message>
    <message>
        <source>Three Strong Links</source>
        <translation>Tres enlaces fuertes</translation>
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
        <translation>BUG tipo 2</translation>
    </message>
    <message>
        <source>BUG Type 3</source>
        <translation>BUG tipo 3</translation>
    </message>
    <message>
        <source>BUG Type 4</source>
        <translation>BUG tipo 4</translation>
    </message>
    <message>
        <source>Four Strong Links</source>
        <translation>Cuatro enlaces fuertes</translation>
    </message>
    <message>
        <source>VWXYZ-Wing</source>
        <translation>VWXYZ-Wing</translation>
    </message>
    <message>
        <source>Aligned Pair Exclusion</source>
        <translation>Exclusión de pares alineados</translation>
    </message>
    <message>
        <source>UVWXYZ-Wing</source>
        <translation>UVWXYZ-Wing</translation>
    </message>
    <message>
        <source>X-Cycle</source>
        <translation>Ciclo X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>Cadena XY</translation>
    </message>
    <message>
        <source>Forcing Chain</source>
        <translation>Cadena forzada</translation>
    </message>
    <message>
        <source>TUVWXYZ-Wing</source>
        <translation>TUVWXYZ-Wing</translation>
    </message>
    <message>
        <source>Aligned Triplet Exclusion</source>
        <translation>Exclusión de tríos alineados</translation>
    </message>
    <message>
        <source>Nishio</source>
        <translation>Nishio</translation>
    </message>
    <message>
        <source>Multiple Forcing Chain</source>
        <translation>Cadena forzada múltiple</translation>
    </message>
    <message>
        <source>Dynamic Forcing Chain</source>
        <translation>Cadena forzada dinámica</translation>
    </message>
    <message>
        <source>Nested Forcing Chain</source>
        <translation>Cadena forzada anidada</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
</TS>
