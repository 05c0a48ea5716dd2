<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es_ES">
<context>
    <name>PreferencesCommand</name>
    <message>
        <source>No puedo escribir el fichero</source>
        <translation>No puc escriure el fitxer</translation>
    </message>
    <message>
        <source>Hay tracks con cambios sin exportar o que aún se están cargando: se perderán al abrirlos de nuevo con las nuevas preferencias.
¿Desea abrirlos de nuevo?</source>
        <translation>Hi ha tracks amb canvis sense exportar o que encara s&apos;estan carregant: es perdran en tornar-los a obrir amb les noves preferències.
Vols tornar-los a obrir?</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Tessaro</source>
        <translation>Tessaro</translation>
    </message>
    <message>
        <source>Tessaro
default.plt
Track
Track OziExplorer (*.plt) | Track CompeGPS (*.trk) | Track y Waypoints GPX (*.gpx) | Google Earth (*.kml) | Training Center (*.tcx)
.plt | .trk | .gpx | .kml | .tcx
Track.Document
Track Document</source>
        <translation>Tessaro
default.plt
Track
Track OziExplorer (*.plt) | Track CompeGPS (*.trk) | Tracks i waypoints GPX (*.gpx) | Google Earth (*.kml) | Training Center (*.tcx)
.plt | .trk | .gpx | .kml | .tcx
Track.Document
Track Document</translation>
    </message>
    <message>
        <source>Altura máxima,Altura mínima,Altura inicial,Altura final,Diferencia altura inicial final,Máxima diferencia de alturas,Velocida media,Velocidad máxima,Velocidad media de subida,Velocidad media de bajada,Velocidad media en movimiento,Desnivel acumulado positivo,Desnivel acumulado negativo,Posición velocidad máxima,Posición Porcentaje positivo máximo,Posición porcentaje negativo Máximo,Nombre del track,Distancia de ascenso,Distancia de descenso,Distancia 3D,Distancia sobre plano,Porcentaje medio positivo,Porcentaje medio negativo,Porcentaje positivo máximo,Porcentaje negativo máximo,Tiempo total,Tiempo parado,Tiempo subiendo,Tiempo bajando,Numero de paradas,Tiempo en movimiento,Indice IBP,Frecuencia cardiaca máxima,Frecuencia Cardiaca media,Temperatura máxima,Temperatura media,Temperatura mínima,Cadencia máxima,Cadencia media,Calorias por hora,Calorias totales,Poténcia media,Potencia por kg</source>
        <translation>Altura màxima,Altura mínima,Altura inicial,Altura final,Diferència d&apos;altura entre l&apos;inici i el final,Màxima diferència d&apos;altures,Velocitat mitjana,Velocitat màxima,Velocitat mitjana de pujada,Velocitat mitjana de baixada,Velocitat mitjana en moviment,Desnivell acumulat positiu,Desnivell acumulat negatiu,Posició de la velocitat màxima,Posició del pendent positiu màxim,Posició del pendent negatiu màxim,Nom del track,Distància de pujada,Distància de baixada,Distància 3D,Distància sobre el pla,Pendent mitjà positiu,Pendent mitjà negatiu,Pendent positiu màxim,Pendent negatiu màxim,Temps total,Temps aturat,Temps pujant,Temps baixant,Nombre d&apos;aturades,Temps en moviment,Índex IBP,Freqüència cardíaca màxima,Freqüència cardíaca mitjana,Temperatura màxima,Temperatura mitjana,Temperatura mínima,Cadència màxima,Cadència mitjana,Calories per hora,Calories totals,Potència mitjana,Potència per kg</translation>
    </message>
    <message>
        <source>[A+] m,[A-] m,[AI] m,[AF] m,[IF] m,[DM] m,[VM] km/h,[V+] km/h,[V/] km/h,[V\] km/h,[MM] km/h,[D+] m,[D-] m,[VP],[PP],[PN],[TN],[DA] km,[DD] km,[3D] km,[DI] km,[P/]%,[P\]%,[P+]%,[P-]%,[TT],[TP],[TS],[TB],[PA],[TM],[IB],[L+],[LM],[C+]ºC,[CM]ºC,[C-]ºC,[+C],[MC],[CH] Kcals/h,[CA] Kcals,[WA] Watts,[WK] Watts/kg</source>
        <translation>[A+] m,[A-] m,[AI] m,[AF] m,[IF] m,[DM] m,[VM] km/h,[V+] km/h,[V/] km/h,[V\] km/h,[MM] km/h,[D+] m,[D-] m,[VP],[PP],[PN],[TN],[DA] km,[DD] km,[3D] km,[DI] km,[P/]%,[P\]%,[P+]%,[P-]%,[TT],[TP],[TS],[TB],[PA],[TM],[IB],[L+],[LM],[C+]ºC,[CM]ºC,[C-]ºC,[+C],[MC],[CH] Kcals/h,[CA] Kcals,[WA] Watts,[WK] Watts/kg</translation>
    </message>
    <message>
        <source>Si eliges Metrica US las alturas se representarán en pies (ft) y la distancia en millas (mi)

ATENCIÓN: Es posible que tengas que ajustar los filtros, que aunque en los dialogos continue apareciendo m y km, realmente se referirá a pies y millas. También puede que tengas que ajustar las unidades que aparecen en los textos.</source>
        <translation>Si tries les unitats dels EUA, les altures es mostraran en peus (ft) i les distàncies en milles (mi)

ATENCIÓ: Potser hauràs d&apos;ajustar els filtres: encara que als diàlegs continuïn apareixent m i km, en realitat es referiran a peus i milles. També pot ser que hagis d&apos;ajustar les unitats que apareixen als textos.</translation>
    </message>
    <message>
        <source>No puedo cargar la libreria OziApi.dll</source>
        <translation>No puc carregar la llibreria OziApi.dll</translation>
    </message>
    <message>
        <source>No puedo arrancar el OziExplorer</source>
        <translation>No puc engegar l&apos;OziExplorer</translation>
    </message>
    <message>
        <source>No puedo comunicarme con el OziExplorer</source>
        <translation>No puc comunicar-me amb l&apos;OziExplorer</translation>
    </message>
    <message>
        <source>Esto es un texto de ejemplo, se puede cambiar.</source>
        <translation>Això és un text d&apos;exemple; es pot canviar.</translation>
    </message>
    <message>
        <source>Para personalizarlo entrar en &apos;Preferencias&apos; y pulsar &apos;Cambiar Texto&apos;</source>
        <translation>Per personalitzar-lo, entra a &apos;Preferències&apos; i prem &apos;Canvia el text&apos;</translation>
    </message>
    <message>
        <source>Altura máxima: [A+] mts - Altura mínima: [A-] mts - Desnivel acumulado: [D+] mts</source>
        <translation>Altura màxima: [A+] m - Altura mínima: [A-] m - Desnivell acumulat: [D+] m</translation>
    </message>
    <message>
        <source>Velocidad máxima: [V+] km/h - Velocidad media: [VM] km/h</source>
        <translation>Velocitat màxima: [V+] km/h - Velocitat mitjana: [VM] km/h</translation>
    </message>
    <message>
        <source>Distancia: [DI] km</source>
        <translation>Distància: [DI] km</translation>
    </message>
    <message>
        <source>El track no contiene información de alturas</source>
        <translation>El track no conté informació d&apos;altures</translation>
    </message>
    <message>
        <source>El track no contiene información temporal valida
 o tiene valores incorrectos (track editado?).
No se pueden calcular velocidades, tiempos, etc...</source>
        <translation>El track no conté informació temporal vàlida
 o té valors incorrectes (track editat?).
No es poden calcular velocitats, temps, etc...</translation>
    </message>
    <message>
        <source>No puedo encontrar información EXIF en la imagen</source>
        <translation>No puc trobar informació EXIF a la imatge</translation>
    </message>
    <message>
        <source>Es necesario que el track tenga información temporal</source>
        <translation>Cal que el track tingui informació temporal</translation>
    </message>
    <message>
        <source>Maximo número de fotos alcanzado</source>
        <translation>S&apos;ha arribat al nombre màxim de fotos</translation>
    </message>
    <message>
        <source>%d Ficheros analizadas, %d incluidos</source>
        <translation>%d fitxers analitzats, %d inclosos</translation>
    </message>
    <message>
        <source>Seleccionar directorio de fotos</source>
        <translation>Selecciona la carpeta de fotos</translation>
    </message>
    <message>
        <source>No puedo abrir el fichero</source>
        <translation>No puc obrir el fitxer</translation>
    </message>
    <message>
        <source>Tipo de fichero no reconocido</source>
        <translation>Tipus de fitxer no reconegut</translation>
    </message>
    <message>
        <source>Esta opción esta en fase de pruebas
Genera una especie de rutometro con los waypoints cargados y el track.
Genera un fichero HTML bajandose las imagenes de un servidor WMS.</source>
        <translation>Aquesta opció està en fase de proves
Genera una mena de full de ruta amb els waypoints carregats i el track.
Genera un fitxer HTML i en baixa les imatges d&apos;un servidor WMS.</translation>
    </message>
    <message>
        <source>Descargando imagenes servidor WMS:  </source>
        <translation>Baixant imatges del servidor WMS:  </translation>
    </message>
    <message>
        <source>No puedo coger el bitmap interno</source>
        <translation>No puc obtenir el mapa de bits intern</translation>
    </message>
    <message>
        <source>No puedo crear el bitmap independiente de dispositivo</source>
        <translation>No puc crear el mapa de bits independent del dispositiu</translation>
    </message>
    <message>
        <source>Arranco el navegador?</source>
        <translation>Engego el navegador?</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Subdirectorio</source>
        <translation>Subdirectori</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Puntos</source>
        <translation>Punts</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Caja UTM</source>
        <translation>Caixa UTM</translation>
    </message>
    <message>
        <source>Desnivel+</source>
        <translation>Desnivell+</translation>
    </message>
    <message>
        <source>Desnivel-</source>
        <translation>Desnivell-</translation>
    </message>
    <message>
        <source>Porcentaje+</source>
        <translation>Pendent+</translation>
    </message>
    <message>
        <source>Porcentaje-</source>
        <translation>Pendent-</translation>
    </message>
    <message>
        <source>Altura Max</source>
        <translation>Altura màx.</translation>
    </message>
    <message>
        <source>Altura Min</source>
        <translation>Altura mín.</translation>
    </message>
    <message>
        <source>Vel. Mov.</source>
        <translation>Vel. mov.</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Alt. Max-Min</source>
        <translation>Alt. màx-mín</translation>
    </message>
    <message>
        <source>Selecciona directorio</source>
        <translation>Selecciona un directori</translation>
    </message>
    <message>
        <source>El cambio se efectuará la proxima vez que se arranque el programa.</source>
        <translation>El canvi tindrà efecte la propera vegada que s&apos;engegui el programa.</translation>
    </message>
    <message>
        <source>No se han encontrado DLLs de Idioma</source>
        <translation>No s&apos;han trobat paquets d&apos;idioma</translation>
    </message>
    <message>
        <source>Tracks (*.plt;*.trk;*.gpx;*.kml;*.tcx)|*.plt; *.trk; *.gpx; *.kml; *.tcx|Track Oziexplorer (*.plt)|*.plt|Track CompeGPS (*.trk)|*.trk|Tracks &amp; Waypoints GPX (*.gpx)|*.gpx|Google Earth (*.kml)|*.kml|Training Center (*.tcx)|*.tcx|Todos (*.*)|*.*||</source>
        <translation>Tracks (*.plt;*.trk;*.gpx;*.kml;*.tcx)|*.plt; *.trk; *.gpx; *.kml; *.tcx|Track OziExplorer (*.plt)|*.plt|Track CompeGPS (*.trk)|*.trk|Tracks i waypoints GPX (*.gpx)|*.gpx|Google Earth (*.kml)|*.kml|Training Center (*.tcx)|*.tcx|Tots els fitxers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>No puedo determinar la versión del programa</source>
        <translation>No puc determinar la versió del programa</translation>
    </message>
    <message>
        <source>No puedo acceder a la versión en la web.
O no hay acceso a internet o el servidor de Tessaro se encuentra caido.</source>
        <translation>No puc accedir a la versió del web.
O no hi ha accés a internet o el servidor de Tessaro no funciona.</translation>
    </message>
    <message>
        <source>Hay una versión más reciente, por favor visita la web:
</source>
        <translation>Hi ha una versió més recent; si us plau, visita el web:
</translation>
    </message>
    <message>
        <source>No hay ninguna versión más reciente</source>
        <translation>No hi ha cap versió més recent</translation>
    </message>
    <message>
        <source>Permite exportar en multiples tracks con este numero de puntos cada uno</source>
        <translation>Permet exportar en diversos tracks d&apos;aquest nombre de punts cadascun</translation>
    </message>
    <message>
        <source>Valor recomendado por defecto: 300 mts</source>
        <translation>Valor recomanat per defecte: 300 m</translation>
    </message>
    <message>
        <source>Recomendado: 1.8 para bici, 0.5 o menos para andando</source>
        <translation>Recomanat: 1.8 per anar en bicicleta, 0.5 o menys per anar a peu</translation>
    </message>
    <message>
        <source>Valor recomendado por defecto: 6 segundos</source>
        <translation>Valor recomanat per defecte: 6 segons</translation>
    </message>
    <message>
        <source>Este track ya contiene datos temporales. Si continua, los datos temporales del track se borrarán.
¿Está seguro que quiere reemplazar los datos temporales del track?</source>
        <translation>Aquest track ja conté dades temporals. Si continues, les dades temporals del track s&apos;esborraran.
Segur que vols reemplaçar les dades temporals del track?</translation>
    </message>
    <message>
        <source>Añadido tiempo al track.
Para que se mantengan, debe exportar el track.</source>
        <translation>S&apos;ha afegit temps al track.
Perquè es mantingui, cal exportar el track.</translation>
    </message>
    <message>
        <source>La distancia entre los puntos de union de los tracks es de %.3f km.
¿Estas seguro de querer unirlos?</source>
        <translation>La distància entre els punts d&apos;unió dels tracks és de %.3f km.
Segur que els vols unir?</translation>
    </message>
    <message>
        <source>Para añadir las alturas es necesario estar conectado a internet: se descargarán del servidor %s.
Para que se mantengan, después debe exportar el track.
¿Desea continuar?</source>
        <translation>Per afegir les altures cal estar connectat a internet: es baixaran del servidor %s.
Perquè es mantinguin, després cal exportar el track.
Vols continuar?</translation>
    </message>
    <message>
        <source>Cargar...</source>
        <translation>Carrega...</translation>
    </message>
    <message>
        <source>Guardar...</source>
        <translation>Desa...</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Preferències</translation>
    </message>
</context>
<context>
    <name>tessaro::AboutBox</name>
    <message>
        <source>Acerca de Tessaro</source>
        <translation>Quant a Tessaro</translation>
    </message>
    <message>
        <source>Versión %1</source>
        <translation>Versió %1</translation>
    </message>
</context>
<context>
    <name>tessaro::C3DView</name>
    <message>
        <source>La vista 3D no está disponible: esta pantalla no ofrece OpenGL</source>
        <translation>La vista 3D no està disponible: aquesta pantalla no ofereix OpenGL</translation>
    </message>
</context>
<context>
    <name>tessaro::CBatchDlg</name>
    <message>
        <source>PLT Oziexplorer</source>
        <translation>PLT OziExplorer</translation>
    </message>
    <message>
        <source>TRK CompeGPS</source>
        <translation>TRK CompeGPS</translation>
    </message>
    <message>
        <source>GPX</source>
        <translation>GPX</translation>
    </message>
    <message>
        <source>KML Google Earth</source>
        <translation>KML Google Earth</translation>
    </message>
    <message>
        <source>Training Center TCX</source>
        <translation>Training Center TCX</translation>
    </message>
    <message>
        <source>Incluir subdirectorios</source>
        <translation>Inclou els subdirectoris</translation>
    </message>
    <message>
        <source>Imagen PNG</source>
        <translation>Imatge PNG</translation>
    </message>
    <message>
        <source>Conversión batch</source>
        <translation>Conversió per lots</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Tria</translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation>Directori</translation>
    </message>
    <message>
        <source>Formatos origen</source>
        <translation>Formats d&apos;origen</translation>
    </message>
    <message>
        <source>Convertir a</source>
        <translation>Converteix a</translation>
    </message>
    <message>
        <source>Actualizar lista</source>
        <translation>Actualitza la llista</translation>
    </message>
    <message>
        <source>Borrar seleccionado</source>
        <translation>Treu la selecció</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Converteix</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Convertidos: %1. Con errores: %2.</source>
        <translation>Convertits: %1. Amb errors: %2.</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>FIT</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>No se puede convertir ahora</source>
        <translation>No es pot convertir ara</translation>
    </message>
    <message>
        <source>Conversión cancelada.</source>
        <translation>Conversió cancel·lada.</translation>
    </message>
</context>
<context>
    <name>tessaro::CIdioma</name>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>tessaro::CMainFrame</name>
    <message>
        <source>Abriendo...</source>
        <translation>Obrint...</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Preparat</translation>
    </message>
    <message>
        <source>Track%1</source>
        <translation>Track%1</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Obrir...</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>Abrir Track Web...</source>
        <translation>Obrir Track Web...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation>Barra d&apos;&amp;eines</translation>
    </message>
    <message>
        <source>Barra de &amp;estado</source>
        <translation>Barra d&apos;e&amp;stat</translation>
    </message>
    <message>
        <source>Generar PNG</source>
        <translation>Generar PNG</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Línia</translation>
    </message>
    <message>
        <source>Lineas y puntos</source>
        <translation>Línies i punts</translation>
    </message>
    <message>
        <source>Relleno</source>
        <translation>Omplert</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocitat</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Percentatges</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Tancar</translation>
    </message>
    <message>
        <source>Generar PNG como...</source>
        <translation>Generar PNG com a...</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Track Ozi...</source>
        <translation>Track Ozi...</translation>
    </message>
    <message>
        <source>Track Compe...</source>
        <translation>Track Compe...</translation>
    </message>
    <message>
        <source>Track GE (kml)...</source>
        <translation>Track GE (kml)...</translation>
    </message>
    <message>
        <source>Track GPX...</source>
        <translation>Track GPX...</translation>
    </message>
    <message>
        <source>Course TCX...</source>
        <translation>Course TCX...</translation>
    </message>
    <message>
        <source>Parte Tracks</source>
        <translation>Partir Tracks</translation>
    </message>
    <message>
        <source>Grabar todo junto</source>
        <translation>Desar-ho tot junt</translation>
    </message>
    <message>
        <source>&amp;Presentación preliminar</source>
        <translation>&amp;Visualització prèvia</translation>
    </message>
    <message>
        <source>Con&amp;figurar impresión...</source>
        <translation>Con&amp;figurar la impressió...</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edició</translation>
    </message>
    <message>
        <source>Copia Link OLE</source>
        <translation>Copiar enllaç OLE</translation>
    </message>
    <message>
        <source>Borrar Todo</source>
        <translation>Esborrar-ho tot</translation>
    </message>
    <message>
        <source>Borrar Fotos</source>
        <translation>Esborrar fotos</translation>
    </message>
    <message>
        <source>Borrar Waypoints</source>
        <translation>Esborrar waypoints</translation>
    </message>
    <message>
        <source>Añadir Tiempo</source>
        <translation>Afegir temps</translation>
    </message>
    <message>
        <source>Añadir alturas...</source>
        <translation>Afegir altures...</translation>
    </message>
    <message>
        <source>Unir Track</source>
        <translation>Unir track</translation>
    </message>
    <message>
        <source>Crear Puntos Km...</source>
        <translation>Crear punts km...</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>Fotos y Wpts</source>
        <translation>Fotos i wpts</translation>
    </message>
    <message>
        <source>Texto Fotos y Wpts</source>
        <translation>Text de fotos i wpts</translation>
    </message>
    <message>
        <source>Superponer</source>
        <translation>Superposar</translation>
    </message>
    <message>
        <source>Nada</source>
        <translation>Res</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Latidos Corazón</source>
        <translation>Batecs del cor</translation>
    </message>
    <message>
        <source>Cadencia</source>
        <translation>Cadència</translation>
    </message>
    <message>
        <source>Eje X</source>
        <translation>Eix X</translation>
    </message>
    <message>
        <source>Distancia</source>
        <translation>Distància</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>No mostrar</source>
        <translation>No mostrar</translation>
    </message>
    <message>
        <source>Solapado</source>
        <translation>Superposat</translation>
    </message>
    <message>
        <source>Sin solapar</source>
        <translation>Sense superposar</translation>
    </message>
    <message>
        <source>Escala 1:10</source>
        <translation>Escala 1:10</translation>
    </message>
    <message>
        <source>Insertar Wpts</source>
        <translation>Inserir wpts</translation>
    </message>
    <message>
        <source>Crear Bitmap</source>
        <translation>Crear bitmap</translation>
    </message>
    <message>
        <source>Redimensiona</source>
        <translation>Redimensiona</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>&amp;Waypoints</source>
        <translation>&amp;Waypoints</translation>
    </message>
    <message>
        <source>Importar Waypoints...</source>
        <translation>Importar waypoints...</translation>
    </message>
    <message>
        <source>Analiza Ficheros...</source>
        <translation>Analitza fitxers...</translation>
    </message>
    <message>
        <source>Genera Waypoints...</source>
        <translation>Genera waypoints...</translation>
    </message>
    <message>
        <source>Ver EXIF...</source>
        <translation>Veure EXIF...</translation>
    </message>
    <message>
        <source>Genera Rutometro...</source>
        <translation>Genera rutòmetre...</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Eines</translation>
    </message>
    <message>
        <source>Preferencias...</source>
        <translation>Preferències...</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Explorador</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Conversiones Batch...</source>
        <translation>Conversions per lots...</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connectar</translation>
    </message>
    <message>
        <source>Busca actualizaciones</source>
        <translation>Cerca actualitzacions</translation>
    </message>
    <message>
        <source>&amp;OziExplorer</source>
        <translation>&amp;OziExplorer</translation>
    </message>
    <message>
        <source>Enviar Track</source>
        <translation>Enviar track</translation>
    </message>
    <message>
        <source>Completo</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Fraccionado</source>
        <translation>Fraccionat</translation>
    </message>
    <message>
        <source>Enviar Fotos y Wpts</source>
        <translation>Enviar fotos i wpts</translation>
    </message>
    <message>
        <source>Como Map Features</source>
        <translation>Com a Map Features</translation>
    </message>
    <message>
        <source>Como Waypoints</source>
        <translation>Com a waypoints</translation>
    </message>
    <message>
        <source>Ve&amp;ntana</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Mosaic</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Següent</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Acerca de Tessaro...</source>
        <translation>&amp;Quant a Tessaro...</translation>
    </message>
    <message>
        <source>Donaciones con Paypal</source>
        <translation>Donacions amb PayPal</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Barra d&apos;eines</translation>
    </message>
    <message>
        <source>Pendientes</source>
        <translation>Pendents</translation>
    </message>
</context>
<context>
    <name>tessaro::CParamColors</name>
    <message>
        <source>Transparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Fuentes tamaño fijo</source>
        <translation>Fonts de mida fixa</translation>
    </message>
    <message>
        <source>Colores</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Fons</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ejes</source>
        <translation>Eixos</translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation>Gràfica</translation>
    </message>
    <message>
        <source>Fuentes</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Fuente Titulos</source>
        <translation>Font dels títols</translation>
    </message>
    <message>
        <source>Fuente Escala</source>
        <translation>Font de l&apos;escala</translation>
    </message>
    <message>
        <source>Fuente Waypoints</source>
        <translation>Font dels waypoints</translation>
    </message>
    <message>
        <source>Elegir...</source>
        <translation>Tria...</translation>
    </message>
</context>
<context>
    <name>tessaro::CParamEixos</name>
    <message>
        <source>Usar distancia 3D para eje X y cálculos de distancia</source>
        <translation>Fes servir la distància 3D per a l&apos;eix X i els càlculs de distància</translation>
    </message>
    <message>
        <source>Eje Y</source>
        <translation>Eix Y</translation>
    </message>
    <message>
        <source>Altura máxima</source>
        <translation>Altura màxima</translation>
    </message>
    <message>
        <source>Altura mínima</source>
        <translation>Altura mínima</translation>
    </message>
    <message>
        <source>Fijar escala alturas</source>
        <translation>Fixa l&apos;escala d&apos;altures</translation>
    </message>
    <message>
        <source>Mostrar lineas horizontales</source>
        <translation>Mostra línies horitzontals</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mts</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Eje X</source>
        <translation>Eix X</translation>
    </message>
    <message>
        <source>Distancia fija</source>
        <translation>Distància fixa</translation>
    </message>
    <message>
        <source>Fijar el eje X independientemente de la distancia del track</source>
        <translation>Fixa l&apos;eix X independentment de la distància del track</translation>
    </message>
    <message>
        <source>Fijar escala distancias</source>
        <translation>Fixa l&apos;escala de distàncies</translation>
    </message>
    <message>
        <source>Mostrar lineas verticales</source>
        <translation>Mostra línies verticals</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Servidor WMS para rutometro</source>
        <translation>Servidor WMS per al full de ruta</translation>
    </message>
    <message>
        <source>Capa</source>
        <translation>Capa</translation>
    </message>
</context>
<context>
    <name>tessaro::CParamMisc</name>
    <message>
        <source>Utiliza metrica US (ft/mi)</source>
        <translation>Fes servir unitats dels EUA (ft/mi)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Ozi</source>
        <translation>Ozi</translation>
    </message>
    <message>
        <source>Desfase horario GPS - Cámara</source>
        <translation>Desfasament horari GPS - càmera</translation>
    </message>
    <message>
        <source>segundos, se suma a la fecha de las fotos</source>
        <translation>segons, se suma a la data de les fotos</translation>
    </message>
    <message>
        <source>Ejecutable de Ozi</source>
        <translation>Executable de l&apos;Ozi</translation>
    </message>
    <message>
        <source>Enviar al Ozi tracks partidos con</source>
        <translation>Envia a l&apos;Ozi tracks partits en</translation>
    </message>
    <message>
        <source>puntos cada uno</source>
        <translation>punts cadascun</translation>
    </message>
    <message>
        <source>Imagen</source>
        <translation>Imatge</translation>
    </message>
    <message>
        <source>Imagen de tamaño fijo</source>
        <translation>Imatge de mida fixa</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Estadisticas</source>
        <translation>Estadístiques</translation>
    </message>
    <message>
        <source>Pendientes máximas durante al menos</source>
        <translation>Pendents màxims durant almenys</translation>
    </message>
    <message>
        <source>metros</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>Velocidad máxima durante al menos</source>
        <translation>Velocitat màxima durant almenys</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>segons</translation>
    </message>
    <message>
        <source>Parado cuando la velocidad es menor de</source>
        <translation>Aturat quan la velocitat és inferior a</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>No acumular variaciones de alturas menores de</source>
        <translation>No acumulis variacions d&apos;altura inferiors a</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>profundidad</source>
        <translation>profunditat</translation>
    </message>
    <message>
        <source>Alturas como</source>
        <translation>Altures com a</translation>
    </message>
    <message>
        <source>Waypoints</source>
        <translation>Waypoints</translation>
    </message>
    <message>
        <source>Solo importar wpts cercanos</source>
        <translation>Importa només els wpts propers</translation>
    </message>
    <message>
        <source>Importar wpts máximo a esta distancia</source>
        <translation>Importa wpts com a màxim a aquesta distància</translation>
    </message>
    <message>
        <source>Cargar waypoints automaticamente con cada track</source>
        <translation>Carrega waypoints automàticament amb cada track</translation>
    </message>
    <message>
        <source>Solo si el track no contiene Wpts</source>
        <translation>Només si el track no té wpts</translation>
    </message>
    <message>
        <source>Alturas</source>
        <translation>Altituds</translation>
    </message>
    <message>
        <source>Carpeta de teselas</source>
        <translation>Carpeta de tessel·les</translation>
    </message>
    <message>
        <source>Servidor de alturas</source>
        <translation>Servidor d&apos;altituds</translation>
    </message>
    <message>
        <source>Usuario del servidor</source>
        <translation>Usuari del servidor</translation>
    </message>
    <message>
        <source>sin servidor: [IB] muestra Err.</source>
        <translation>sense servidor: [IB] mostra Err.</translation>
    </message>
    <message>
        <source>Servidor del índice IBP</source>
        <translation>Servidor de l&apos;índex IBP</translation>
    </message>
</context>
<context>
    <name>tessaro::CParamTxt2</name>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Insertar Linea</source>
        <translation>Insereix línia</translation>
    </message>
    <message>
        <source>Modificar Linea</source>
        <translation>Modifica línia</translation>
    </message>
    <message>
        <source>Borrar Linea</source>
        <translation>Esborra línia</translation>
    </message>
    <message>
        <source>Borrar Todo</source>
        <translation>Esborra-ho tot</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetes</translation>
    </message>
    <message>
        <source>Insertar tag</source>
        <translation>Insereix etiqueta</translation>
    </message>
    <message>
        <source>Grabar Texto</source>
        <translation>Desa el text</translation>
    </message>
    <message>
        <source>Cargar Texto</source>
        <translation>Carrega el text</translation>
    </message>
    <message>
        <source>Parametros calculos calorias</source>
        <translation>Paràmetres del càlcul de calories</translation>
    </message>
    <message>
        <source>Mujer</source>
        <translation>Dona</translation>
    </message>
    <message>
        <source>Hombre</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Edad:</source>
        <translation>Edat:</translation>
    </message>
    <message>
        <source>años</source>
        <translation>anys</translation>
    </message>
    <message>
        <source>Peso:</source>
        <translation>Pes:</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Comentario</source>
        <translation>Comentari</translation>
    </message>
    <message>
        <source>Añadir etiqueta con altura a los wpts</source>
        <translation>Afegeix l&apos;altura a les etiquetes dels wpts</translation>
    </message>
    <message>
        <source>Utiliza este campo en las etiquetas de los wpts:</source>
        <translation>Fes servir aquest camp a les etiquetes dels wpts:</translation>
    </message>
    <message>
        <source>No puedo escribir el fichero</source>
        <translation>No puc escriure el fitxer</translation>
    </message>
</context>
<context>
    <name>tessaro::CParametres</name>
    <message>
        <source>Colores / Fuentes</source>
        <translation>Colors / Fonts</translation>
    </message>
    <message>
        <source>Textos</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Ejes \ Misc</source>
        <translation>Eixos \ Misc</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Altres</translation>
    </message>
    <message>
        <source>Valores no válidos, no cargados: %1</source>
        <translation>Valors no vàlids, no carregats: %1</translation>
    </message>
    <message>
        <source>No puedo escribir el fichero</source>
        <translation>No puc escriure el fitxer</translation>
    </message>
</context>
<context>
    <name>tessaro::CProgressDlg</name>
    <message>
        <source>Cancela</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>tessaro::CTrackExplorer</name>
    <message>
        <source>Explorador de Tracks</source>
        <translation>Explorador de tracks</translation>
    </message>
    <message>
        <source>Elegir...</source>
        <translation>Tria...</translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation>Directori:</translation>
    </message>
    <message>
        <source>Incluye subdirectorios</source>
        <translation>Inclou els subdirectoris</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Caché de tracks</source>
        <translation>Memòria cau de tracks</translation>
    </message>
    <message>
        <source>Tracks CompeGPS</source>
        <translation>Tracks CompeGPS</translation>
    </message>
    <message>
        <source>Tracks Oziexplorer</source>
        <translation>Tracks OziExplorer</translation>
    </message>
    <message>
        <source>Tracks GPX</source>
        <translation>Tracks GPX</translation>
    </message>
    <message>
        <source>Tracks KML</source>
        <translation>Tracks KML</translation>
    </message>
    <message>
        <source>Tracks TCX</source>
        <translation>Tracks TCX</translation>
    </message>
    <message>
        <source>El track pasa por</source>
        <translation>El track passa per</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>al menos</source>
        <translation>almenys</translation>
    </message>
    <message>
        <source>Cargar wpts</source>
        <translation>Carrega wpts</translation>
    </message>
    <message>
        <source>Filtra</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Sel. Todo</source>
        <translation>Selecciona-ho tot</translation>
    </message>
    <message>
        <source>Sel. Nada</source>
        <translation>No seleccionis res</translation>
    </message>
    <message>
        <source>Actualiza</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Act. Caché</source>
        <translation>Actualitza la memòria cau</translation>
    </message>
    <message>
        <source>Abre Tessaro</source>
        <translation>Obre amb Tessaro</translation>
    </message>
    <message>
        <source>Abre Ozi</source>
        <translation>Obre amb l&apos;Ozi</translation>
    </message>
    <message>
        <source>Genera PNGs</source>
        <translation>Genera PNG</translation>
    </message>
    <message>
        <source>Exportar datos</source>
        <translation>Exporta les dades</translation>
    </message>
    <message>
        <source>No se puede examinar la biblioteca ahora</source>
        <translation>Ara no es pot examinar la biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n track</numerusform>
            <numerusform>%n tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n imágenes no se han podido generar</source>
        <translation>
            <numerusform>No s&apos;ha pogut generar %n imatge</numerusform>
            <numerusform>No s&apos;han pogut generar %n imatges</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con Tessaro</source>
        <translation>Obre amb Tessaro</translation>
    </message>
    <message>
        <source>Abrir con OziExplorer</source>
        <translation>Obre amb l&apos;OziExplorer</translation>
    </message>
    <message>
        <source>Tracks FIT</source>
        <translation>Tracks FIT</translation>
    </message>
    <message>
        <source>Conecto con el OziEplorer?</source>
        <translation>Connecto amb l&apos;OziExplorer?</translation>
    </message>
</context>
<context>
    <name>tessaro::LockIndicators</name>
    <message>
        <source>MAY</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DESP</translation>
    </message>
</context>
<context>
    <name>tessaro::NumberEdit</name>
    <message>
        <source>Introduzca un número entero entre %1 y %2.</source>
        <translation>Introdueix un nombre enter entre %1 i %2.</translation>
    </message>
    <message>
        <source>Introduzca un número entre %1 y %2.</source>
        <translation>Introdueix un nombre entre %1 i %2.</translation>
    </message>
</context>
</TS>
