<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es_ES">
<context>
    <name>PreferencesCommand</name>
    <message>
        <source>No puedo escribir el fichero</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>Hay tracks con cambios sin exportar o que aún se están cargando: se perderán al abrirlos de nuevo con las nuevas preferencias.
¿Desea abrirlos de nuevo?</source>
        <translation>Some tracks have changes that were not exported or are still loading; these will be lost when the tracks are opened again with the new preferences.
Do you want to open them again?</translation>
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
OziExplorer track (*.plt) | CompeGPS track (*.trk) | GPX tracks and waypoints (*.gpx) | Google Earth (*.kml) | Training Center (*.tcx)
.plt | .trk | .gpx | .kml | .tcx
Track.Document
Track Document</translation>
    </message>
    <message>
        <source>Altura máxima,Altura mínima,Altura inicial,Altura final,Diferencia altura inicial final,Máxima diferencia de alturas,Velocida media,Velocidad máxima,Velocidad media de subida,Velocidad media de bajada,Velocidad media en movimiento,Desnivel acumulado positivo,Desnivel acumulado negativo,Posición velocidad máxima,Posición Porcentaje positivo máximo,Posición porcentaje negativo Máximo,Nombre del track,Distancia de ascenso,Distancia de descenso,Distancia 3D,Distancia sobre plano,Porcentaje medio positivo,Porcentaje medio negativo,Porcentaje positivo máximo,Porcentaje negativo máximo,Tiempo total,Tiempo parado,Tiempo subiendo,Tiempo bajando,Numero de paradas,Tiempo en movimiento,Indice IBP,Frecuencia cardiaca máxima,Frecuencia Cardiaca media,Temperatura máxima,Temperatura media,Temperatura mínima,Cadencia máxima,Cadencia media,Calorias por hora,Calorias totales,Poténcia media,Potencia por kg</source>
        <translation>Maximum altitude,Minimum altitude,Start altitude,End altitude,Start to end altitude difference,Maximum altitude difference,Average speed,Maximum speed,Average climbing speed,Average descending speed,Average moving speed,Total ascent,Total descent,Maximum speed position,Maximum uphill gradient position,Maximum downhill gradient position,Track name,Ascent distance,Descent distance,3D distance,Flat distance,Average uphill gradient,Average downhill gradient,Maximum uphill gradient,Maximum downhill gradient,Total time,Stopped time,Climbing time,Descending time,Number of stops,Moving time,IBP index,Maximum heart rate,Average heart rate,Maximum temperature,Average temperature,Minimum temperature,Maximum cadence,Average cadence,Calories per hour,Total calories,Average power,Power per kg</translation>
    </message>
    <message>
        <source>[A+] m,[A-] m,[AI] m,[AF] m,[IF] m,[DM] m,[VM] km/h,[V+] km/h,[V/] km/h,[V\] km/h,[MM] km/h,[D+] m,[D-] m,[VP],[PP],[PN],[TN],[DA] km,[DD] km,[3D] km,[DI] km,[P/]%,[P\]%,[P+]%,[P-]%,[TT],[TP],[TS],[TB],[PA],[TM],[IB],[L+],[LM],[C+]ºC,[CM]ºC,[C-]ºC,[+C],[MC],[CH] Kcals/h,[CA] Kcals,[WA] Watts,[WK] Watts/kg</source>
        <translation>[A+] m,[A-] m,[AI] m,[AF] m,[IF] m,[DM] m,[VM] km/h,[V+] km/h,[V/] km/h,[V\] km/h,[MM] km/h,[D+] m,[D-] m,[VP],[PP],[PN],[TN],[DA] km,[DD] km,[3D] km,[DI] km,[P/]%,[P\]%,[P+]%,[P-]%,[TT],[TP],[TS],[TB],[PA],[TM],[IB],[L+],[LM],[C+]ºC,[CM]ºC,[C-]ºC,[+C],[MC],[CH] Kcals/h,[CA] Kcals,[WA] Watts,[WK] Watts/kg</translation>
    </message>
    <message>
        <source>Si eliges Metrica US las alturas se representarán en pies (ft) y la distancia en millas (mi)

ATENCIÓN: Es posible que tengas que ajustar los filtros, que aunque en los dialogos continue apareciendo m y km, realmente se referirá a pies y millas. También puede que tengas que ajustar las unidades que aparecen en los textos.</source>
        <translation>If you choose US units, altitudes are shown in feet (ft) and distances in miles (mi)

WARNING: You may have to adjust the filters: although the dialogs still show m and km, they will really mean feet and miles. You may also have to adjust the units shown in the texts.</translation>
    </message>
    <message>
        <source>No puedo cargar la libreria OziApi.dll</source>
        <translation>Cannot load the OziApi.dll library</translation>
    </message>
    <message>
        <source>No puedo arrancar el OziExplorer</source>
        <translation>Cannot start OziExplorer</translation>
    </message>
    <message>
        <source>No puedo comunicarme con el OziExplorer</source>
        <translation>Cannot communicate with OziExplorer</translation>
    </message>
    <message>
        <source>Esto es un texto de ejemplo, se puede cambiar.</source>
        <translation>This is a sample text; it can be changed.</translation>
    </message>
    <message>
        <source>Para personalizarlo entrar en &apos;Preferencias&apos; y pulsar &apos;Cambiar Texto&apos;</source>
        <translation>To customise it, open &apos;Preferences&apos; and press &apos;Change Text&apos;</translation>
    </message>
    <message>
        <source>Altura máxima: [A+] mts - Altura mínima: [A-] mts - Desnivel acumulado: [D+] mts</source>
        <translation>Maximum altitude: [A+] m - Minimum altitude: [A-] m - Total ascent: [D+] m</translation>
    </message>
    <message>
        <source>Velocidad máxima: [V+] km/h - Velocidad media: [VM] km/h</source>
        <translation>Maximum speed: [V+] km/h - Average speed: [VM] km/h</translation>
    </message>
    <message>
        <source>Distancia: [DI] km</source>
        <translation>Distance: [DI] km</translation>
    </message>
    <message>
        <source>El track no contiene información de alturas</source>
        <translation>The track holds no altitude information</translation>
    </message>
    <message>
        <source>El track no contiene información temporal valida
 o tiene valores incorrectos (track editado?).
No se pueden calcular velocidades, tiempos, etc...</source>
        <translation>The track holds no valid time information
 or has wrong values (edited track?).
Speeds, times, etc. cannot be computed...</translation>
    </message>
    <message>
        <source>No puedo encontrar información EXIF en la imagen</source>
        <translation>Cannot find EXIF information in the image</translation>
    </message>
    <message>
        <source>Es necesario que el track tenga información temporal</source>
        <translation>The track must have time information</translation>
    </message>
    <message>
        <source>Maximo número de fotos alcanzado</source>
        <translation>Maximum number of photos reached</translation>
    </message>
    <message>
        <source>%d Ficheros analizadas, %d incluidos</source>
        <translation>%d files analysed, %d included</translation>
    </message>
    <message>
        <source>Seleccionar directorio de fotos</source>
        <translation>Select the photos folder</translation>
    </message>
    <message>
        <source>No puedo abrir el fichero</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>Tipo de fichero no reconocido</source>
        <translation>Unrecognised file type</translation>
    </message>
    <message>
        <source>Esta opción esta en fase de pruebas
Genera una especie de rutometro con los waypoints cargados y el track.
Genera un fichero HTML bajandose las imagenes de un servidor WMS.</source>
        <translation>This option is being tested
It builds a kind of route sheet from the loaded waypoints and the track.
It writes an HTML file, downloading the images from a WMS server.</translation>
    </message>
    <message>
        <source>Descargando imagenes servidor WMS:  </source>
        <translation>Downloading images from the WMS server:  </translation>
    </message>
    <message>
        <source>No puedo coger el bitmap interno</source>
        <translation>Cannot get the internal bitmap</translation>
    </message>
    <message>
        <source>No puedo crear el bitmap independiente de dispositivo</source>
        <translation>Cannot create the device-independent bitmap</translation>
    </message>
    <message>
        <source>Arranco el navegador?</source>
        <translation>Start the browser?</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Subdirectorio</source>
        <translation>Subfolder</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Puntos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Caja UTM</source>
        <translation>UTM box</translation>
    </message>
    <message>
        <source>Desnivel+</source>
        <translation>Ascent</translation>
    </message>
    <message>
        <source>Desnivel-</source>
        <translation>Descent</translation>
    </message>
    <message>
        <source>Porcentaje+</source>
        <translation>Gradient+</translation>
    </message>
    <message>
        <source>Porcentaje-</source>
        <translation>Gradient-</translation>
    </message>
    <message>
        <source>Altura Max</source>
        <translation>Max altitude</translation>
    </message>
    <message>
        <source>Altura Min</source>
        <translation>Min altitude</translation>
    </message>
    <message>
        <source>Vel. Mov.</source>
        <translation>Moving speed</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Alt. Max-Min</source>
        <translation>Alt. max-min</translation>
    </message>
    <message>
        <source>Selecciona directorio</source>
        <translation>Select a folder</translation>
    </message>
    <message>
        <source>El cambio se efectuará la proxima vez que se arranque el programa.</source>
        <translation>The change will take effect the next time the program starts.</translation>
    </message>
    <message>
        <source>No se han encontrado DLLs de Idioma</source>
        <translation>No language packs were found</translation>
    </message>
    <message>
        <source>Tracks (*.plt;*.trk;*.gpx;*.kml;*.tcx)|*.plt; *.trk; *.gpx; *.kml; *.tcx|Track Oziexplorer (*.plt)|*.plt|Track CompeGPS (*.trk)|*.trk|Tracks &amp; Waypoints GPX (*.gpx)|*.gpx|Google Earth (*.kml)|*.kml|Training Center (*.tcx)|*.tcx|Todos (*.*)|*.*||</source>
        <translation>Tracks (*.plt;*.trk;*.gpx;*.kml;*.tcx)|*.plt; *.trk; *.gpx; *.kml; *.tcx|OziExplorer track (*.plt)|*.plt|CompeGPS track (*.trk)|*.trk|GPX tracks &amp; waypoints (*.gpx)|*.gpx|Google Earth (*.kml)|*.kml|Training Center (*.tcx)|*.tcx|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>No puedo determinar la versión del programa</source>
        <translation>Cannot determine the program&apos;s version</translation>
    </message>
    <message>
        <source>No puedo acceder a la versión en la web.
O no hay acceso a internet o el servidor de Tessaro se encuentra caido.</source>
        <translation>Cannot reach the version on the web.
Either there is no Internet access or the Tessaro server is down.</translation>
    </message>
    <message>
        <source>Hay una versión más reciente, por favor visita la web:
</source>
        <translation>There is a newer version, please visit the web site:
</translation>
    </message>
    <message>
        <source>No hay ninguna versión más reciente</source>
        <translation>There is no newer version</translation>
    </message>
    <message>
        <source>Permite exportar en multiples tracks con este numero de puntos cada uno</source>
        <translation>Lets you export into several tracks of this number of points each</translation>
    </message>
    <message>
        <source>Valor recomendado por defecto: 300 mts</source>
        <translation>Recommended default value: 300 m</translation>
    </message>
    <message>
        <source>Recomendado: 1.8 para bici, 0.5 o menos para andando</source>
        <translation>Recommended: 1.8 for cycling, 0.5 or less for walking</translation>
    </message>
    <message>
        <source>Valor recomendado por defecto: 6 segundos</source>
        <translation>Recommended default value: 6 seconds</translation>
    </message>
    <message>
        <source>Este track ya contiene datos temporales. Si continua, los datos temporales del track se borrarán.
¿Está seguro que quiere reemplazar los datos temporales del track?</source>
        <translation>This track already holds time data. If you continue, the track&apos;s time data will be deleted.
Are you sure you want to replace the track&apos;s time data?</translation>
    </message>
    <message>
        <source>Añadido tiempo al track.
Para que se mantengan, debe exportar el track.</source>
        <translation>Time added to the track.
To keep it, you must export the track.</translation>
    </message>
    <message>
        <source>La distancia entre los puntos de union de los tracks es de %.3f km.
¿Estas seguro de querer unirlos?</source>
        <translation>The distance between the joining points of the tracks is %.3f km.
Are you sure you want to join them?</translation>
    </message>
    <message>
        <source>Para añadir las alturas es necesario estar conectado a internet: se descargarán del servidor %s.
Para que se mantengan, después debe exportar el track.
¿Desea continuar?</source>
        <translation>Adding the altitudes needs an Internet connection: they will be downloaded from the server %s.
To keep them, you must export the track afterwards.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Cargar...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Guardar...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Preferences</translation>
    </message>
</context>
<context>
    <name>tessaro::AboutBox</name>
    <message>
        <source>Acerca de Tessaro</source>
        <translation>About Tessaro</translation>
    </message>
    <message>
        <source>Versión %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tessaro::C3DView</name>
    <message>
        <source>La vista 3D no está disponible: esta pantalla no ofrece OpenGL</source>
        <translation>The 3D view is not available: this display offers no OpenGL</translation>
    </message>
</context>
<context>
    <name>tessaro::CBatchDlg</name>
    <message>
        <source>PLT Oziexplorer</source>
        <translation>OziExplorer PLT</translation>
    </message>
    <message>
        <source>TRK CompeGPS</source>
        <translation>CompeGPS TRK</translation>
    </message>
    <message>
        <source>GPX</source>
        <translation>GPX</translation>
    </message>
    <message>
        <source>KML Google Earth</source>
        <translation>Google Earth KML</translation>
    </message>
    <message>
        <source>Training Center TCX</source>
        <translation>Training Center TCX</translation>
    </message>
    <message>
        <source>Incluir subdirectorios</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Imagen PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Conversión batch</source>
        <translation>Batch conversion</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Formatos origen</source>
        <translation>Source formats</translation>
    </message>
    <message>
        <source>Convertir a</source>
        <translation>Convert to</translation>
    </message>
    <message>
        <source>Actualizar lista</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Borrar seleccionado</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Convertidos: %1. Con errores: %2.</source>
        <translation>Converted: %1. Failed: %2.</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>FIT</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No se puede convertir ahora</source>
        <translation>Cannot convert now</translation>
    </message>
    <message>
        <source>Conversión cancelada.</source>
        <translation>Conversion cancelled.</translation>
    </message>
</context>
<context>
    <name>tessaro::CIdioma</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>tessaro::CMainFrame</name>
    <message>
        <source>Abriendo...</source>
        <translation>Opening...</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Track%1</source>
        <translation>Track%1</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Abrir Track Web...</source>
        <translation>Open Web Track...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Barra de &amp;estado</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Generar PNG</source>
        <translation>Make PNG</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Lineas y puntos</source>
        <translation>Lines and Points</translation>
    </message>
    <message>
        <source>Relleno</source>
        <translation>Filled</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Generar PNG como...</source>
        <translation>Make PNG As...</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Track Ozi...</source>
        <translation>Ozi Track...</translation>
    </message>
    <message>
        <source>Track Compe...</source>
        <translation>Compe Track...</translation>
    </message>
    <message>
        <source>Track GE (kml)...</source>
        <translation>GE Track (kml)...</translation>
    </message>
    <message>
        <source>Track GPX...</source>
        <translation>GPX Track...</translation>
    </message>
    <message>
        <source>Course TCX...</source>
        <translation>TCX Course...</translation>
    </message>
    <message>
        <source>Parte Tracks</source>
        <translation>Split Tracks</translation>
    </message>
    <message>
        <source>Grabar todo junto</source>
        <translation>Save All Together</translation>
    </message>
    <message>
        <source>&amp;Presentación preliminar</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Con&amp;figurar impresión...</source>
        <translation>Print Set&amp;up...</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Copia Link OLE</source>
        <translation>Copy OLE Link</translation>
    </message>
    <message>
        <source>Borrar Todo</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Borrar Fotos</source>
        <translation>Delete Photos</translation>
    </message>
    <message>
        <source>Borrar Waypoints</source>
        <translation>Delete Waypoints</translation>
    </message>
    <message>
        <source>Añadir Tiempo</source>
        <translation>Add Time</translation>
    </message>
    <message>
        <source>Añadir alturas...</source>
        <translation>Add Altitudes...</translation>
    </message>
    <message>
        <source>Unir Track</source>
        <translation>Join Track</translation>
    </message>
    <message>
        <source>Crear Puntos Km...</source>
        <translation>Make Km Points...</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Fotos y Wpts</source>
        <translation>Photos and Wpts</translation>
    </message>
    <message>
        <source>Texto Fotos y Wpts</source>
        <translation>Photo and Wpt Text</translation>
    </message>
    <message>
        <source>Superponer</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Nada</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Latidos Corazón</source>
        <translation>Heart Rate</translation>
    </message>
    <message>
        <source>Cadencia</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Eje X</source>
        <translation>X Axis</translation>
    </message>
    <message>
        <source>Distancia</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>No mostrar</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Solapado</source>
        <translation>Overlapping</translation>
    </message>
    <message>
        <source>Sin solapar</source>
        <translation>Not Overlapping</translation>
    </message>
    <message>
        <source>Escala 1:10</source>
        <translation>Scale 1:10</translation>
    </message>
    <message>
        <source>Insertar Wpts</source>
        <translation>Insert Wpts</translation>
    </message>
    <message>
        <source>Crear Bitmap</source>
        <translation>Make Bitmap</translation>
    </message>
    <message>
        <source>Redimensiona</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>&amp;Waypoints</source>
        <translation>&amp;Waypoints</translation>
    </message>
    <message>
        <source>Importar Waypoints...</source>
        <translation>Import Waypoints...</translation>
    </message>
    <message>
        <source>Analiza Ficheros...</source>
        <translation>Analyse Files...</translation>
    </message>
    <message>
        <source>Genera Waypoints...</source>
        <translation>Make Waypoints...</translation>
    </message>
    <message>
        <source>Ver EXIF...</source>
        <translation>View EXIF...</translation>
    </message>
    <message>
        <source>Genera Rutometro...</source>
        <translation>Make Route Sheet...</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Preferencias...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Explorador</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Conversiones Batch...</source>
        <translation>Batch Conversions...</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Busca actualizaciones</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>&amp;OziExplorer</source>
        <translation>&amp;OziExplorer</translation>
    </message>
    <message>
        <source>Enviar Track</source>
        <translation>Send Track</translation>
    </message>
    <message>
        <source>Completo</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>Fraccionado</source>
        <translation>In Pieces</translation>
    </message>
    <message>
        <source>Enviar Fotos y Wpts</source>
        <translation>Send Photos and Wpts</translation>
    </message>
    <message>
        <source>Como Map Features</source>
        <translation>As Map Features</translation>
    </message>
    <message>
        <source>Como Waypoints</source>
        <translation>As Waypoints</translation>
    </message>
    <message>
        <source>Ve&amp;ntana</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Acerca de Tessaro...</source>
        <translation>&amp;About Tessaro...</translation>
    </message>
    <message>
        <source>Donaciones con Paypal</source>
        <translation>Donate with PayPal</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Pendientes</source>
        <translation>Gradients</translation>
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
        <translation>Fixed-size fonts</translation>
    </message>
    <message>
        <source>Colores</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ejes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Fuentes</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Fuente Titulos</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Fuente Escala</source>
        <translation>Scale font</translation>
    </message>
    <message>
        <source>Fuente Waypoints</source>
        <translation>Waypoint font</translation>
    </message>
    <message>
        <source>Elegir...</source>
        <translation>Choose...</translation>
    </message>
</context>
<context>
    <name>tessaro::CParamEixos</name>
    <message>
        <source>Usar distancia 3D para eje X y cálculos de distancia</source>
        <translation>Use 3D distance for the X axis and distance calculations</translation>
    </message>
    <message>
        <source>Eje Y</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Altura máxima</source>
        <translation>Maximum altitude</translation>
    </message>
    <message>
        <source>Altura mínima</source>
        <translation>Minimum altitude</translation>
    </message>
    <message>
        <source>Fijar escala alturas</source>
        <translation>Fixed altitude scale</translation>
    </message>
    <message>
        <source>Mostrar lineas horizontales</source>
        <translation>Show horizontal lines</translation>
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
        <translation>X axis</translation>
    </message>
    <message>
        <source>Distancia fija</source>
        <translation>Fixed distance</translation>
    </message>
    <message>
        <source>Fijar el eje X independientemente de la distancia del track</source>
        <translation>Fix the X axis whatever the distance of the track</translation>
    </message>
    <message>
        <source>Fijar escala distancias</source>
        <translation>Fixed distance scale</translation>
    </message>
    <message>
        <source>Mostrar lineas verticales</source>
        <translation>Show vertical lines</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Servidor WMS para rutometro</source>
        <translation>WMS server for the route sheet</translation>
    </message>
    <message>
        <source>Capa</source>
        <translation>Layer</translation>
    </message>
</context>
<context>
    <name>tessaro::CParamMisc</name>
    <message>
        <source>Utiliza metrica US (ft/mi)</source>
        <translation>Use US units (ft/mi)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Ozi</source>
        <translation>Ozi</translation>
    </message>
    <message>
        <source>Desfase horario GPS - Cámara</source>
        <translation>GPS - camera time offset</translation>
    </message>
    <message>
        <source>segundos, se suma a la fecha de las fotos</source>
        <translation>seconds, added to the photos&apos; dates</translation>
    </message>
    <message>
        <source>Ejecutable de Ozi</source>
        <translation>Ozi executable</translation>
    </message>
    <message>
        <source>Enviar al Ozi tracks partidos con</source>
        <translation>Send tracks to Ozi split into</translation>
    </message>
    <message>
        <source>puntos cada uno</source>
        <translation>points each</translation>
    </message>
    <message>
        <source>Imagen</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Imagen de tamaño fijo</source>
        <translation>Fixed-size image</translation>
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
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Pendientes máximas durante al menos</source>
        <translation>Maximum gradients over at least</translation>
    </message>
    <message>
        <source>metros</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>Velocidad máxima durante al menos</source>
        <translation>Maximum speed over at least</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Parado cuando la velocidad es menor de</source>
        <translation>Stopped when the speed is below</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>No acumular variaciones de alturas menores de</source>
        <translation>Do not accumulate altitude changes below</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>profundidad</source>
        <translation>depth</translation>
    </message>
    <message>
        <source>Alturas como</source>
        <translation>Altitudes as</translation>
    </message>
    <message>
        <source>Waypoints</source>
        <translation>Waypoints</translation>
    </message>
    <message>
        <source>Solo importar wpts cercanos</source>
        <translation>Import only nearby wpts</translation>
    </message>
    <message>
        <source>Importar wpts máximo a esta distancia</source>
        <translation>Import wpts at most this far</translation>
    </message>
    <message>
        <source>Cargar waypoints automaticamente con cada track</source>
        <translation>Load waypoints automatically with every track</translation>
    </message>
    <message>
        <source>Solo si el track no contiene Wpts</source>
        <translation>Only if the track has no wpts</translation>
    </message>
    <message>
        <source>Alturas</source>
        <translation>Altitudes</translation>
    </message>
    <message>
        <source>Carpeta de teselas</source>
        <translation>Tile folder</translation>
    </message>
    <message>
        <source>Servidor de alturas</source>
        <translation>Elevation server</translation>
    </message>
    <message>
        <source>Usuario del servidor</source>
        <translation>Server user</translation>
    </message>
    <message>
        <source>sin servidor: [IB] muestra Err.</source>
        <translation>no server: [IB] shows Err.</translation>
    </message>
    <message>
        <source>Servidor del índice IBP</source>
        <translation>IBP index server</translation>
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
        <translation>Insert line</translation>
    </message>
    <message>
        <source>Modificar Linea</source>
        <translation>Change line</translation>
    </message>
    <message>
        <source>Borrar Linea</source>
        <translation>Delete line</translation>
    </message>
    <message>
        <source>Borrar Todo</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Insertar tag</source>
        <translation>Insert tag</translation>
    </message>
    <message>
        <source>Grabar Texto</source>
        <translation>Save text</translation>
    </message>
    <message>
        <source>Cargar Texto</source>
        <translation>Load text</translation>
    </message>
    <message>
        <source>Parametros calculos calorias</source>
        <translation>Calorie calculation</translation>
    </message>
    <message>
        <source>Mujer</source>
        <translation>Woman</translation>
    </message>
    <message>
        <source>Hombre</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Edad:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>años</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Peso:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Comentario</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Añadir etiqueta con altura a los wpts</source>
        <translation>Add the altitude to wpt labels</translation>
    </message>
    <message>
        <source>Utiliza este campo en las etiquetas de los wpts:</source>
        <translation>Use this field in wpt labels:</translation>
    </message>
    <message>
        <source>No puedo escribir el fichero</source>
        <translation>Cannot write the file</translation>
    </message>
</context>
<context>
    <name>tessaro::CParametres</name>
    <message>
        <source>Colores / Fuentes</source>
        <translation>Colours / Fonts</translation>
    </message>
    <message>
        <source>Textos</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Ejes \ Misc</source>
        <translation>Axes \ Misc</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Valores no válidos, no cargados: %1</source>
        <translation>Invalid values, not loaded: %1</translation>
    </message>
    <message>
        <source>No puedo escribir el fichero</source>
        <translation>Cannot write the file</translation>
    </message>
</context>
<context>
    <name>tessaro::CProgressDlg</name>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tessaro::CTrackExplorer</name>
    <message>
        <source>Explorador de Tracks</source>
        <translation>Track Explorer</translation>
    </message>
    <message>
        <source>Elegir...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Incluye subdirectorios</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>Caché de tracks</source>
        <translation>Track cache</translation>
    </message>
    <message>
        <source>Tracks CompeGPS</source>
        <translation>CompeGPS tracks</translation>
    </message>
    <message>
        <source>Tracks Oziexplorer</source>
        <translation>OziExplorer tracks</translation>
    </message>
    <message>
        <source>Tracks GPX</source>
        <translation>GPX tracks</translation>
    </message>
    <message>
        <source>Tracks KML</source>
        <translation>KML tracks</translation>
    </message>
    <message>
        <source>Tracks TCX</source>
        <translation>TCX tracks</translation>
    </message>
    <message>
        <source>El track pasa por</source>
        <translation>Track passes through</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>al menos</source>
        <translation>at least</translation>
    </message>
    <message>
        <source>Cargar wpts</source>
        <translation>Load wpts</translation>
    </message>
    <message>
        <source>Filtra</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Sel. Todo</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Sel. Nada</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>Actualiza</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Act. Caché</source>
        <translation>Update cache</translation>
    </message>
    <message>
        <source>Abre Tessaro</source>
        <translation>Open in Tessaro</translation>
    </message>
    <message>
        <source>Abre Ozi</source>
        <translation>Open in Ozi</translation>
    </message>
    <message>
        <source>Genera PNGs</source>
        <translation>Make PNGs</translation>
    </message>
    <message>
        <source>Exportar datos</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>No se puede examinar la biblioteca ahora</source>
        <translation>The library cannot be scanned right now</translation>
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
            <numerusform>%n image could not be created</numerusform>
            <numerusform>%n images could not be created</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con Tessaro</source>
        <translation>Open with Tessaro</translation>
    </message>
    <message>
        <source>Abrir con OziExplorer</source>
        <translation>Open with OziExplorer</translation>
    </message>
    <message>
        <source>Tracks FIT</source>
        <translation>FIT tracks</translation>
    </message>
    <message>
        <source>Conecto con el OziEplorer?</source>
        <translation>Connect to OziExplorer?</translation>
    </message>
</context>
<context>
    <name>tessaro::LockIndicators</name>
    <message>
        <source>MAY</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>SCRL</translation>
    </message>
</context>
<context>
    <name>tessaro::NumberEdit</name>
    <message>
        <source>Introduzca un número entero entre %1 y %2.</source>
        <translation>Please enter a whole number between %1 and %2.</translation>
    </message>
    <message>
        <source>Introduzca un número entre %1 y %2.</source>
        <translation>Please enter a number between %1 and %2.</translation>
    </message>
</context>
</TS>
