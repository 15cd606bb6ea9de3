<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DigitCellAccessible</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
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
        <source>open</source>
        <translation>abierta</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>escrita</translation>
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
        <translation>Explicación</translation>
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
    <name>StepCommands</name>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>&amp;Explicar el siguiente paso</translation>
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
        <source>Ra&amp;te Puzzle</source>
        <translation>&amp;Valorar el sudoku</translation>
    </message>
    <message>
        <source>Explanation Pa&amp;nel</source>
        <translation>Panel de e&amp;xplicación</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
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
        <source>BUG+1</source>
        <translation>BUG+1</translation>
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
    <message>
        <source>In %1 only %2 is empty, so it takes the missing %3.</source>
        <translation>En %1 solo está vacía %2, así que lleva el %3 que falta.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3.</source>
        <translation>En %1, el %2 solo cabe en %3.</translation>
    </message>
    <message>
        <source>Only the %1 is left for %2: every other digit is already in its row, column or box.</source>
        <translation>Solo queda el %1 para %2: todas las demás cifras ya están en su fila, columna o bloque.</translation>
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
        <source>row %1, column %2</source>
        <translation>la fila %1, columna %2</translation>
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
        <source>In %1 the %2 fits only in %3, so in %4 it fits only in %5.</source>
        <translation>En %1, el %2 solo cabe en %3, así que en %4 solo cabe en %5.</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3, so the %4 fits only in %5.</source>
        <translation>En %1, las cifras %2 solo caben en las casillas %3, así que el %4 solo cabe en %5.</translation>
    </message>
    <message>
        <source>Otherwise the cells %1 would form a deadly pattern of %2 and the puzzle would have two solutions</source>
        <translation>Si no, las casillas %1 formarían un patrón mortal de %2 y el sudoku tendría dos soluciones</translation>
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
        <translation>Solver</translation>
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
        <translation>Ten paciencia. ¡Puede tardar varios segundos !</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>¡Enhorabuena !</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>¡No hay solución !</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>¡Solución única !</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>¡Una de muchas soluciones !</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>¡Tablero correcto !</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>¡Tablero no válido !</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>¡No válido !</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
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
        <translation>¡Número máximo de ventanas !</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Nueva partida %1</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
</context>
</TS>
