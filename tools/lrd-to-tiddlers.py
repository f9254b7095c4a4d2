#!/usr/bin/env python3
"""Writes the notes of a .lrd document as .tid files, the plain tiddler files a
TiddlyWiki folder reads, so that the export comparison
(tools/export-comparison.sh) exports the same notes in both: one tiddler per
note, its name as title (made unique), its text, its parent and Tags as tags,
its other attributes as fields and its links as [[links]] after its text.
  tools/lrd-to-tiddlers.py DOCUMENT.lrd FOLDER"""
import sys, os, re, xml.etree.ElementTree as ET

src, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
root = ET.parse(src).getroot()
titles, seen, notes = {}, set(), []

def stamp(v):
    d = re.sub(r'[^0-9]', '', v)[:14]
    return d.ljust(14, '0') + '000' if d else ''

def walk(item, parent):
    attrs = {a.get('name'): (a.text or '') for a in item.findall('attribute')}
    name = attrs.get('Name') or 'untitled'
    title = name if name not in seen else f"{name} ({item.get('ID')})"
    seen.add(title); titles[item.get('ID')] = title
    text = item.find('text')
    notes.append((item.get('ID'), title, parent, attrs, (text.text or '') if text is not None else ''))
    for child in item.findall('item'):
        walk(child, title)

for top in root.findall('item'):
    walk(top, None)
links = {}
for l in root.iter('link'):
    if l.get('name') != 'prototype' and l.get('destid') in titles:
        links.setdefault(l.get('sourceid'), []).append(titles[l.get('destid')])
bad = re.compile(r'[<>:"/\\|?*\x00-\x1f]')
for i, (nid, title, parent, attrs, text) in enumerate(notes):
    lines = [f'title: {title}']
    tags = ([parent] if parent else []) + [t for t in attrs.get('Tags', '').split(';') if t]
    if tags: lines.append('tags: ' + ' '.join(f'[[{t}]]' for t in tags))
    for k, v in attrs.items():
        if k in ('Name', 'Tags'): continue
        key = k.lower()
        if k in ('Created', 'Modified'): v = stamp(v)
        if '\n' in v or '\r' in v: continue
        lines.append(f'{key}: {v}')
    body = text.replace('\r', '\n')
    for dest in links.get(nid, []):
        body += f'\n\n[[{dest}]]'
    name = f'{i:05d}-' + bad.sub('_', title)[:60] + '.tid'
    with open(os.path.join(out, name), 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n\n' + body + '\n')
print(len(notes), 'tiddlers')
